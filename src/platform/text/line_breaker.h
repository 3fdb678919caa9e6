#pragma once

#include <span>
#include <vector>

#include "platform/text/text_layout.h"

namespace zv {

struct TextLine {
  std::size_t begin = 0;  // Glyph indices. Closing blanks and the line feed are inside.
  std::size_t end = 0;
  float width = 0;
  bool splits_word = false;
};

// Divides glyphs into lines. It refers to the glyphs, which must outlive it.
class LineBreaker {
 public:
  // Without `wrap`, only line feeds end lines.
  LineBreaker(std::span<const PlacedGlyph> glyphs, bool wrap);

  // Gives at least one line. `max_width` is in the unit of the glyphs' advances.
  std::vector<TextLine> Break(float max_width) const;

 private:
  TextLine NextLine(std::size_t begin, float max_width) const;

  std::span<const PlacedGlyph> glyphs_;
  std::vector<char> breaks_;  // Whether a line may end after each glyph. Empty without wrapping.
};

bool IsBlank(char32_t code_point);

}  // namespace zv
