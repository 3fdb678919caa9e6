/*
 * Keeps string and int values in a map that is filled once from preferences.json and written back
 * as a whole by Flush. The constructor notes whether an existing file could not be taken in full.
 * That flag makes the next Flush move the old file aside before it writes, so values that Load
 * skipped are not overwritten.
 */
#include "platform/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace zv {

namespace fs = std::filesystem;
using nlohmann::json;

Preferences::Preferences(const fs::path& data_dir) : path_(data_dir / "preferences.json") {
  std::error_code error;
  // A missing file is a normal first run, so Load is not tried and the flag stays false.
  file_is_unreadable_ = fs::status(path_, error).type() != fs::file_type::not_found && !Load();
  if (file_is_unreadable_) Log::Warning("Cannot read {}", path_.string());
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* text = std::get_if<std::string>(Find(key));
  return text ? *text : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* number = std::get_if<int>(Find(key));
  return number ? *number : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}

void Preferences::SetInt(std::string_view key, int value) {
  values_[std::string(key)] = value;
}

bool Preferences::Flush() {
  // If the move fails, the flag stays set and a later Flush tries again.
  if (file_is_unreadable_ && !KeepFileAside()) return false;
  file_is_unreadable_ = false;

  json object = json::object();
  for (const auto& [key, value] : values_) {
    object[key] = std::visit([](const auto& held) { return json(held); }, value);
  }
  // With `replace`, text that is not valid UTF-8 gets substitute characters; the default handler
  // would throw.
  const std::string text = object.dump(1, ' ', false, json::error_handler_t::replace);
  return WriteFileAtomically(path_, text + '\n', /*owner_only=*/true);
}

// Takes every value that it can, and tells whether that was all of them.
bool Preferences::Load() {
  // With exceptions off, malformed or empty text yields a discarded value, which is no object.
  const json object = json::parse(ReadFile(path_).value_or(""), nullptr, false);
  if (!object.is_object()) return false;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) SetString(key, value.get<std::string>());
    // An integer that does not survive the conversion is skipped: 4294967297 becomes 1, which
    // differs.
    if (value.is_number_integer() && value == value.get<int>()) SetInt(key, value.get<int>());
  }
  // The map starts empty, so three members of which one is a boolean leave 2 against 3, and the
  // result is false.
  return values_.size() == object.size();
}

bool Preferences::KeepFileAside() const {
  const fs::path aside = UnusedPath(path_.string() + ".unreadable");
  std::error_code error;
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write, error);
  if (!error) fs::rename(path_, aside, error);
  // The file has vanished since it was read, so there is nothing to keep and Flush may go on.
  if (error == std::errc::no_such_file_or_directory) return true;
  if (error) {
    Log::Error("Cannot move {} aside: {}", path_.string(), error.message());
    return false;
  }
  Log::Warning("The unreadable preferences are kept as {}", aside.string());
  return true;
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

}  // namespace zv
