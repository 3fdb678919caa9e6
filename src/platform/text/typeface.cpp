#include "platform/text/typeface.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "platform/render/sdl_surface.h"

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

GlyphPicture Cropped(const GlyphPicture& picture) {
  const Image& image = picture.image;
  int left = image.width, top = image.height, right = 0, bottom = 0;
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* alpha = image.At(0, y) + Image::kAlpha;
    int first = 0, end = image.width;
    while (first < end && alpha[first * Image::kChannels] == 0) ++first;
    while (first < end && alpha[(end - 1) * Image::kChannels] == 0) --end;
    if (first == end) continue;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (right <= left) return {};

  Image ink = Image::Blank(right - left + 2 * kBorder, bottom - top + 2 * kBorder);
  for (int y = top; y < bottom; ++y) {
    std::copy(image.At(left, y), image.At(right, y), ink.At(kBorder, y - top + kBorder));
  }
  return {std::move(ink), picture.origin - Vec2(left - kBorder, top - kBorder),
          picture.pixels_per_em};
}

// Also where it is transparent, or filtering would darken the edges.
void Whiten(Image& image) {
  std::uint8_t* pixel = image.pixels.data();
  for (int left = image.width * image.height; left > 0; --left, pixel += Image::kChannels) {
    pixel[0] = pixel[1] = pixel[2] = 255;
  }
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
  GlyphPicture Draw(char32_t code_point, int size, int outline) {
    Select(size, 0);
    const Metrics metrics = Measure(code_point);
    const Vec2 origin(std::max(0, -metrics.left) + outline,
                      std::max(TTF_FontAscent(font_), metrics.top) + outline);
    Select(size, outline);
    return {TakeSurface(TTF_RenderGlyph32_Blended(font_, code_point, {255, 255, 255, 255})), origin,
            static_cast<float>(size)};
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
  if (kind_ == Kind::Outlines) {
    GlyphPicture picture = Cropped(GetFont().Draw(code_point, pixels_per_em, outline));
    Whiten(picture.image);
    return picture;
  }
  // Linear filtering turns ragged when it has to shrink to less than half.
  const int factor = std::max(1, kBitmapSize / pixels_per_em);
  const GlyphPicture full = GetFont().Draw(code_point, kBitmapSize, 0);
  const float scale = 1.f / factor;
  return Cropped({full.image.Reduced(factor), full.origin * scale, full.pixels_per_em * scale});
}

Typeface::Font& Typeface::GetFont() {
  if (!font_) font_ = std::make_unique<Font>(file_, index_);
  return *font_;
}

}  // namespace zv
