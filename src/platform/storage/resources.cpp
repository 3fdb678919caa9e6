/*
 * Reads, locates and lists files below one root folder. Paths from callers pass through
 * ResolveInside before the disk is touched, and a refused path looks the same as a missing file.
 */
#include "platform/storage/resources.h"

#include <algorithm>

#include "platform/storage/files.h"

namespace zv {

namespace fs = std::filesystem;

std::optional<std::string> Resources::Read(std::string_view path) const {
  const auto file = ResolveInside(root_, path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::optional<fs::path> Resources::Locate(std::string_view path) const {
  const auto file = ResolveInside(root_, path);
  std::error_code error;
  return file && fs::is_regular_file(*file, error) ? file : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) const {
  // ResolveInside refuses a path that names nothing below the root, so the empty folder is handled
  // apart.
  const auto start = folder.empty() ? root_ : ResolveInside(root_, folder);
  if (!start) return {};
  std::vector<std::string> paths;
  std::error_code error;
  // A folder that cannot be opened gives the end iterator at once, hence an empty list.
  for (fs::recursive_directory_iterator entry(*start, error), end; entry != end;
       entry.increment(error)) {
    if (entry->is_regular_file(error)) paths.push_back(entry->path().lexically_relative(root_));
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace zv
