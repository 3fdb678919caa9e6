#include "platform/text/typeface.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "platform/render/sdl_surface.h"
#include "platform/system/sdl_ptr.h"

namespace zv {
namespace {

// The font's own grid, at which whole-pixel advances are exact.
constexpr int kMeasuringSize = 1000;
// The colour font has one size of bitmap. It is taken as this em so that emoji match the text.
constexpr int kBitmapSize = 116;
// Lets filtering fade out at a glyph's edge.
constexpr int kBorder = 1;

struct Metrics {
  int left = 0;
  int top = 0;
  int advance = 0;
};

// Where a picture whose alpha is `alpha(x, y)` has ink; empty when it has none.
struct Ink {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool IsEmpty() const { return right <= left; }
  int Width() const { return right - left + 2 * kBorder; }
  int Height() const { return bottom - top + 2 * kBorder; }
  Vec2 Origin(Vec2 uncut) const { return uncut - Vec2(left - kBorder, top - kBorder); }
};

template <class Alpha>
Ink FindInk(int width, int height, Alpha alpha) {
  Ink ink{width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    int first = 0, end = width;
    while (first < end && alpha(first, y) == 0) ++first;
    while (first < end && alpha(end - 1, y) == 0) --end;
    if (first == end) continue;
    ink.left = std::min(ink.left, first);
    ink.right = std::max(ink.right, end);
    ink.top = std::min(ink.top, y);
    ink.bottom = y + 1;
  }
  return ink;
}

GlyphPicture Cropped(const GlyphPicture& picture) {
  const Image& image = picture.image;
  const Ink ink = FindInk(image.width, image.height,
                          [&](int x, int y) { return image.At(x, y)[Image::kAlpha]; });
  if (ink.IsEmpty()) return {};

  Image cut = Image::Blank(ink.Width(), ink.Height());
  for (int y = ink.top; y < ink.bottom; ++y) {
    std::copy(image.At(ink.left, y), image.At(ink.right, y),
              cut.At(kBorder, y - ink.top + kBorder));
  }
  return {std::move(cut), ink.Origin(picture.origin), picture.pixels_per_em};
}

// The same as Whitened(Cropped(...)) of the surface, but read straight from it, since it is a
// whole line high for a few pixels of ink.
GlyphPicture CroppedWhite(const SDL_Surface& surface, Vec2 origin, float pixels_per_em) {
  const SDL_PixelFormat& format = *surface.format;
  const auto* rows = static_cast<const std::uint8_t*>(surface.pixels);
  const auto alpha = [&](int x, int y) {
    Uint32 pixel = 0;
    std::memcpy(&pixel, rows + y * surface.pitch + x * sizeof pixel, sizeof pixel);
    return static_cast<std::uint8_t>((pixel & format.Amask) >> format.Ashift);
  };
  const Ink ink = FindInk(surface.w, surface.h, alpha);
  if (ink.IsEmpty()) return {};

  constexpr std::array<std::uint8_t, Image::kChannels> kClearWhite{255, 255, 255, 0};
  Image cut{ink.Width(), ink.Height()};
  cut.pixels.resize(static_cast<std::size_t>(cut.Pitch()) * cut.height);
  for (auto pixel = cut.pixels.begin(); pixel != cut.pixels.end(); pixel += Image::kChannels) {
    std::ranges::copy(kClearWhite, pixel);
  }
  for (int y = ink.top; y < ink.bottom; ++y) {
    std::uint8_t* to = cut.At(kBorder, y - ink.top + kBorder) + Image::kAlpha;
    for (int x = ink.left; x < ink.right; ++x, to += Image::kChannels) *to = alpha(x, y);
  }
  return {std::move(cut), ink.Origin(origin), pixels_per_em};
}

// Its ink is white, also where it is transparent, or filtering would darken the edges.
GlyphPicture Whitened(GlyphPicture picture) {
  std::uint8_t* pixel = picture.image.pixels.data();
  for (int left = picture.image.width * picture.image.height; left > 0;
       --left, pixel += Image::kChannels) {
    pixel[0] = pixel[1] = pixel[2] = 255;
  }
  return picture;
}

}  // namespace

class Typeface::Font {
 public:
  Font(const char* file, int index) {
    TTF_Init();
    font_ = TTF_OpenFontIndex(file, size_, index);
    if (!font_) {
      const std::string message = fmt::format("Cannot read the font {}: {}", file, TTF_GetError());
      TTF_Quit();
      throw std::runtime_error(message);
    }
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  ~Font() {
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  void Select(int size, int outline) {
    if (size != size_) TTF_SetFontSize(font_, size_ = size);
    if (outline != TTF_GetFontOutline(font_)) TTF_SetFontOutline(font_, outline);
  }

  bool Has(char32_t code_point) const { return TTF_GlyphIsProvided32(font_, code_point); }

  Metrics Measure(char32_t code_point) const {
    Metrics metrics;
    TTF_GlyphMetrics32(font_, code_point, &metrics.left, nullptr, nullptr, &metrics.top,
                       &metrics.advance);
    return metrics;
  }

  // SDL draws a whole line's height, and makes room for ink that lies left of or above that.
  // The metrics are those without an outline; a glyph without one is in SDL's cache by then.
  GlyphPicture Draw(char32_t code_point, int size, int outline, bool white) {
    Select(size, 0);
    const int ascent = TTF_FontAscent(font_);
    Metrics metrics;
    if (outline != 0) metrics = Measure(code_point);
    Select(size, outline);
    SdlPtr<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderGlyph32_Blended(font_, code_point, {255, 255, 255, 255}));
    if (outline == 0) metrics = Measure(code_point);
    const Vec2 origin(std::max(0, -metrics.left) + outline,
                      std::max(ascent, metrics.top) + outline);
    const auto pixels_per_em = static_cast<float>(size);
    if (white && surface && surface->format->BytesPerPixel == sizeof(Uint32)) {
      return CroppedWhite(*surface, origin, pixels_per_em);
    }
    GlyphPicture picture{TakeSurface(surface.release()), origin, pixels_per_em};
    return white ? Whitened(Cropped(picture)) : picture;
  }

 private:
  TTF_Font* font_ = nullptr;
  int size_ = kMeasuringSize;
};

Typeface::Typeface(const char* file, int index, Kind kind)
    : file_(file), index_(index), kind_(kind) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    throw std::runtime_error(fmt::format("The font {} is not installed", file));
  }
}

Typeface::~Typeface() = default;

std::optional<float> Typeface::Advance(char32_t code_point) {
  if (const auto known = advances_.find(code_point); known != advances_.end()) return known->second;
  std::optional<float> advance;
  if (Font& font = GetFont(); font.Has(code_point)) {
    const int size = kind_ == Kind::Outlines ? kMeasuringSize : kBitmapSize;
    font.Select(size, 0);
    advance = static_cast<float>(font.Measure(code_point).advance) / size;
  }
  return advances_[code_point] = advance;
}

GlyphPicture Typeface::Draw(char32_t code_point, int pixels_per_em, int outline) {
  if (kind_ == Kind::Outlines) return GetFont().Draw(code_point, pixels_per_em, outline, true);
  // Linear filtering turns ragged when it has to shrink to less than half.
  const int factor = std::max(1, kBitmapSize / pixels_per_em);
  const GlyphPicture full = GetFont().Draw(code_point, kBitmapSize, 0, false);
  const float scale = 1.f / factor;
  return Cropped({full.image.Reduced(factor), full.origin * scale, full.pixels_per_em * scale});
}

Typeface::Font& Typeface::GetFont() {
  if (!font_) font_ = std::make_unique<Font>(file_, index_);
  return *font_;
}

}  // namespace zv
