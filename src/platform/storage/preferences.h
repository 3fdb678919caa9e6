#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zv {

// Keyed values in one owner-only file of the data folder. Changes are stored by Flush alone.
class Preferences {
 public:
  explicit Preferences(const std::filesystem::path& data_dir);

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  // `fallback` when the key is missing or holds the other type.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);

  // A file that could not be read is first moved aside, since it may hold the only account.
  bool Flush();

 private:
  using Value = std::variant<std::string, int>;

  bool Load();
  bool KeepFileAside() const;
  const Value* Find(std::string_view key) const;

  std::filesystem::path path_;
  std::map<std::string, Value, std::less<>> values_;
  bool file_is_unreadable_ = false;
};

}  // namespace zv
