#pragma once

#include "platform/text/fonts.h"
#include "platform/text/typeface.h"

namespace zv {

struct GlyphChoice {
  Typeface* typeface = nullptr;  // None for a character that is not drawn.
  char32_t code_point = 0;       // A stand-in when no font has the character.
  float advance = 0;             // As a multiple of the size.
  bool emoji = false;
};

// The text faces of one language and the colour font behind them.
class FontFamily {
 public:
  explicit FontFamily(FontFace face);

  FontFace Face() const { return face_; }
  // `prefer_emoji` decides for the characters that both fonts have.
  GlyphChoice Choose(char32_t code_point, bool bold, bool prefer_emoji);

 private:
  FontFace face_;
  Typeface regular_;
  Typeface bold_;
  Typeface emoji_;
};

}  // namespace zv
