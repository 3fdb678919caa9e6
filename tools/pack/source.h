#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zv::pack {

using Path = std::filesystem::path;
using Paths = std::vector<Path>;

// Where something is written in the content's sources.
struct Place {
  Path file;
  int line = 1;

  std::string ToString() const;
};

// Where `offset` lies in a text that begins at `start`.
Place PlaceOfOffset(std::string_view text, std::ptrdiff_t offset, Place start);

// Stops the build. Reads "file:line: reason", as a compiler's message does.
class ContentError : public std::runtime_error {
 public:
  ContentError(const Place& place, std::string_view reason);
};

std::string ReadFile(const Path& file);
// Makes the folders on the way.
void WriteFile(const Path& file, std::string_view bytes);

// None unless the whole text is the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace zv::pack
