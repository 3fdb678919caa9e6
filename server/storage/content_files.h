#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv::server {

// The file at `path` below `root`. None if it is missing, or if `path` is anything but plain names
// joined by slashes, because clients supply it.
std::optional<std::string> ReadContentFile(const std::string& root, std::string_view path);

}  // namespace zv::server
