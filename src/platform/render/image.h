#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace zv {

// Four bytes a pixel (red, green, blue, straight alpha), rows from the top.
struct Image {
  static constexpr int kChannels = 4;
  static constexpr int kAlpha = 3;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // Reads a PNG or a JPEG. None when it is neither, is broken or is absurdly large.
  static std::optional<Image> Decode(std::string_view bytes);
  // The same pixels, handed to `take` a band of rows at a time from the top, so that a large
  // picture is never held whole. `begin` learns the size first. False where `Decode` gives none,
  // though some bands may have been taken by then.
  static bool DecodeInBands(std::string_view bytes, const std::function<void(int, int)>& begin,
                            const std::function<void(int top, const Image& band)>& take);
  bool SavePng(const std::filesystem::path& file) const;

  // Fully transparent.
  static Image Blank(int width, int height);

  int Pitch() const { return width * kChannels; }
  std::uint8_t* At(int x, int y) { return pixels.data() + y * Pitch() + x * kChannels; }
  const std::uint8_t* At(int x, int y) const { return pixels.data() + y * Pitch() + x * kChannels; }

  // Overwrites the area whose top left pixel is (x, y). `other` must lie wholly inside.
  void Paste(int x, int y, const Image& other);
  // Each pixel is the average of a square of `factor` pixels a side.
  Image Reduced(int factor) const;
};

}  // namespace zv
