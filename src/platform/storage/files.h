#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// None when `path` is not a regular file that can be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Makes missing folders. A failure is logged; it, like a kill, leaves the old file whole.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         bool owner_only = false);

// `root / relative`, or none when `relative` is absolute, holds "..", or names nothing below
// `root`. Only the text is judged: links inside `root` are its owner's choice.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root,
                                                   std::string_view relative);

// `path` when nothing is there yet, otherwise the first free one of `path`.2, `path`.3 and so on.
std::filesystem::path UnusedPath(const std::filesystem::path& path);

}  // namespace zv
