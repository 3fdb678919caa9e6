#include "platform/render/image.h"

#include <cstring>

#include <SDL_image.h>
#include <png.h>

#include "platform/render/sdl_surface.h"
#include "platform/system/sdl_ptr.h"

namespace zv {
namespace {

constexpr std::uint32_t kMaxSide = 8192;
constexpr std::size_t kMaxFileSize = 64 << 20;

// Zero beyond the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
  if (offset + length > bytes.size()) return 0;
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(offset, length)) {
    value = value << 8 | static_cast<std::uint8_t>(byte);
  }
  return value;
}

bool IsSaneSize(std::uint32_t width, std::uint32_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// The size is read before decoding, because a tiny file can claim gigabytes of pixels.
bool IsSanePng(std::string_view bytes) {
  constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  return bytes.starts_with(kStart) &&
         IsSaneSize(BigEndian(bytes, kStart.size(), 4), BigEndian(bytes, kStart.size() + 4, 4));
}

bool IsSaneJpeg(std::string_view bytes) {
  constexpr std::uint32_t kBaselineFrame = 0xffc0;
  constexpr std::uint32_t kProgressiveFrame = 0xffc2;
  if (!bytes.starts_with("\xff\xd8")) return false;
  // A segment is a marker and then its length, two bytes each.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      return IsSaneSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
  }
  return false;
}

// Straight into the image, where SDL would need as much memory again.
Image DecodePng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
  png.format = PNG_FORMAT_RGBA;
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Image image = Image::Blank(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return {};
  return image;
}

Image DecodeJpeg(std::string_view bytes) {
  const SdlPtr<SDL_RWops, SDL_RWclose> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  return TakeSurface(IMG_LoadJPG_RW(source.get()));
}

// Weighted by alpha, so that the colour of transparent pixels leaves no fringe.
void AverageSquare(const std::uint8_t* corner, int pitch, int side, std::uint8_t* result) {
  std::uint64_t red = 0, green = 0, blue = 0, alpha = 0;
  for (int y = 0; y < side; ++y) {
    const std::uint8_t* pixel = corner + y * pitch;
    for (int x = 0; x < side; ++x, pixel += Image::kChannels) {
      const unsigned weight = pixel[Image::kAlpha];
      red += pixel[0] * weight;
      green += pixel[1] * weight;
      blue += pixel[2] * weight;
      alpha += weight;
    }
  }
  if (alpha == 0) return;
  result[0] = red / alpha;
  result[1] = green / alpha;
  result[2] = blue / alpha;
  result[Image::kAlpha] = alpha / (side * side);
}

}  // namespace

std::optional<Image> Image::Decode(std::string_view bytes) {
  const bool png = IsSanePng(bytes);
  if (bytes.size() > kMaxFileSize || !(png || IsSaneJpeg(bytes))) return std::nullopt;
  Image image = png ? DecodePng(bytes) : DecodeJpeg(bytes);
  if (image.pixels.empty()) return std::nullopt;
  return image;
}

bool Image::SavePng(const std::filesystem::path& file) const {
  // SDL only reads the pixels.
  const SdlPtr<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(pixels.data()), width, height, 0, Pitch(), SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Image Image::Blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(std::size_t{kChannels} * width * height)};
}

void Image::Paste(int x, int y, const Image& other) {
  for (int row = 0; row < other.height; ++row) {
    std::memcpy(At(x, y + row), other.At(0, row), other.Pitch());
  }
}

Image Image::Reduced(int factor) const {
  Image result = Blank(width / factor, height / factor);
  const int pitch = Pitch();
  for (int y = 0; y < result.height; ++y) {
    const std::uint8_t* from = At(0, y * factor);
    std::uint8_t* to = result.At(0, y);
    for (int x = 0; x < result.width; ++x) {
      AverageSquare(from + x * factor * kChannels, pitch, factor, to + x * kChannels);
    }
  }
  return result;
}

}  // namespace zv
