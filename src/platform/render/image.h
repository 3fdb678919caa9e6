#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace zv {

// Four bytes a pixel (red, green, blue, straight alpha), rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // Reads a PNG or a JPEG. None when it is neither, is broken or is absurdly large.
  static std::optional<Image> Decode(std::string_view bytes);
  bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace zv
