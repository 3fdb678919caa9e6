/*
 * Reads a whole file into memory once its path has passed a check of its characters, and gives
 * none as soon as a step fails.
 */
#include "server/storage/content_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace zv::server {
namespace {

bool IsPlainPath(std::string_view path) {
  // The parameter is unsigned because isalnum is undefined for negative values.
  const auto is_plain = [](unsigned char c) {
    return std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-';
  };
  // Two dots are refused anywhere, even within a name such as "a..b".
  return std::ranges::all_of(path, is_plain) && path.find("..") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> ReadContentFile(const std::string& root, std::string_view path) {
  if (!IsPlainPath(path)) return std::nullopt;
  const std::string full_path = root + '/' + std::string(path);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(full_path, error);
  if (error) return std::nullopt;

  std::string bytes(size, '\0');
  std::ifstream file(full_path, std::ios::binary);
  // A file that has shrunk since it was measured fails here, so no partly filled buffer is
  // returned.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace zv::server
