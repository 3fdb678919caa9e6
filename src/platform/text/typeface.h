#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/base/geometry.h"
#include "platform/render/image.h"

namespace zv {

// Cut down to its ink and a transparent border.
struct GlyphPicture {
  Image image;
  Vec2 origin{};  // The pen's place in the image, from the top left.
  float pixels_per_em = 1;
};

// One face of a font file, for every size. The file is opened on first use.
class Typeface {
 public:
  enum class Kind { Outlines, ColorBitmaps };

  // Throws std::runtime_error when the file is missing.
  Typeface(const char* file, int index, Kind kind);
  ~Typeface();

  // As a multiple of the size. None when the face lacks the character.
  std::optional<float> Advance(char32_t code_point);
  // White, or only its stroke when `outline` is not 0. Bitmaps come in colour, at least as large
  // as asked where they can.
  GlyphPicture Draw(char32_t code_point, int pixels_per_em, int outline);

 private:
  class Font;
  Font& GetFont();

  const char* file_;
  int index_;
  Kind kind_;
  std::unique_ptr<Font> font_;
  std::unordered_map<char32_t, std::optional<float>> advances_;
};

}  // namespace zv
