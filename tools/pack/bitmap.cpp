/*
 * Brings pixels from an SDL surface to a PNG or a packed file, with cropping, resizing and
 * bleeding as steps between. Pixels lie row by row without gaps, and the libraries get them as
 * plain bytes, so Pixel must stay four bytes in the order r, g, b, a. Both ways of saving finish
 * their bytes in memory and throw on failure before the file is written.
 */
#include "tools/pack/bitmap.h"

#include <cstring>

#include <SDL.h>
#include <png.h>

#include "platform/render/packed_picture.h"

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

namespace zv::pack {

Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

Bitmap Bitmap::Adopt(SDL_Surface* surface, const Place& place) {
  if (!surface) throw ContentError(place, SDL_GetError());
  Bitmap bitmap(surface->w, surface->h);
  // RGBA32 names the order of the bytes in memory, whatever the machine's endianness. The
  // surface's rows may be padded, hence its own pitch.
  const int result = SDL_ConvertPixels(surface->w, surface->h, surface->format->format,
                                       surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                                       bitmap.pixels_.data(), surface->w * sizeof(Pixel));
  // Freed before the result is looked at, so that a failure does not leak it.
  SDL_FreeSurface(surface);
  if (result != 0) throw ContentError(place, SDL_GetError());
  return bitmap;
}

Bitmap Bitmap::Cropped(int left, int top, int width, int height) const {
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Cropped(-1, 0, 3, 1) from a bitmap 2 wide leaves column 0 transparent and copies pixels 0
      // and 1 after it.
      if (Contains(left + x, top + y)) result.At(x, y) = At(left + x, top + y);
    }
  }
  return result;
}

Bitmap Bitmap::Resized(int width, int height) const {
  constexpr int kAlphaChannel = 3;
  Bitmap result(width, height);
  // Colours are averaged in linear light, and weighted by alpha since the flags do not call them
  // premultiplied. A stride of 0 means rows without gaps. Neither bitmap may be empty, as front()
  // needs a pixel.
  stbir_resize_uint8_srgb(&pixels_.front().r, width_, height_, 0, &result.pixels_.front().r, width,
                          height, 0, sizeof(Pixel), kAlphaChannel, 0);
  return result;
}

Pixel Bitmap::ColorAround(int x, int y) const {
  int r = 0, g = 0, b = 0, weight = 0;
  for (int near_y = y - 1; near_y <= y + 1; ++near_y) {
    for (int near_x = x - 1; near_x <= x + 1; ++near_x) {
      if (!Contains(near_x, near_y)) continue;
      const Pixel& near = At(near_x, near_y);
      // Weighting by alpha lets solid neighbours count most: a red of 200 at alpha 255 and one of
      // 100 at alpha 85 give 59500 / 340 = 175.
      r += near.r * near.a;
      g += near.g * near.a;
      b += near.b * near.a;
      weight += near.a;
    }
  }
  if (weight == 0) return {};
  return {std::uint8_t(r / weight), std::uint8_t(g / weight), std::uint8_t(b / weight), 0};
}

void Bitmap::Bleed() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Works in place whatever the order, because a filled pixel keeps alpha 0 and weighs nothing
      // for the next. The colour thus spreads by one pixel.
      if (At(x, y).a == 0) At(x, y) = ColorAround(x, y);
    }
  }
}

void Bitmap::Save(const Path& file) const {
  return file.extension() == ".png" ? SavePng(file) : SavePacked(file);
}

void Bitmap::SavePng(const Path& file) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width_;
  image.height = height_;
  image.format = PNG_FORMAT_RGBA;
  // Unfiltered rows make a larger file that loads sooner.
  image.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound, so one call is enough. It then sets `size` to the bytes really used.
  std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
  png_alloc_size_t size = bytes.size();
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), 0, nullptr)) {
    throw std::runtime_error(file.string() + ": " + image.message);
  }
  WriteFile(file, {bytes.data(), size});
}

void Bitmap::SavePacked(const Path& file) const {
  static_assert(sizeof(Pixel) == PackedPicture::kChannels);
  const std::span source(&pixels_.front().r, pixels_.size() * sizeof(Pixel));
  const std::string packed = PackPicture(width_, height_, source);

  const std::optional<PackedPicture> picture = PackedPicture::Open(packed);
  bool same = picture && picture->Width() == width_ && picture->Height() == height_;
  std::vector<std::uint8_t> band;
  // `top` is the first row of band i, and moves on by that band's rows. Bands may differ in
  // height, so the buffer is fitted to each.
  for (int i = 0, top = 0; same && i < picture->BandCount(); top += picture->RowsOf(i++)) {
    band.resize(sizeof(Pixel) * width_ * picture->RowsOf(i));
    same = picture->DecodeBand(i, band) && std::memcmp(band.data(), &At(0, top), band.size()) == 0;
  }
  if (!same) throw std::runtime_error(file.string() + ": the packed pixels differ from the source");
  WriteFile(file, packed);
}

}  // namespace zv::pack
