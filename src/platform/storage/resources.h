#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The read-only content folder. A path that would leave it names nothing, whoever supplied it.
class Resources {
 public:
  explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

  std::optional<std::string> Read(std::string_view path) const;
  bool Exists(std::string_view path) const { return Locate(path).has_value(); }
  // Where an existing file is, for libraries that open it themselves.
  std::optional<std::filesystem::path> Locate(std::string_view path) const;
  // Every file below `folder`, at any depth, sorted, as paths that Read takes.
  std::vector<std::string> List(std::string_view folder) const;

 private:
  std::filesystem::path root_;
};

}  // namespace zv
