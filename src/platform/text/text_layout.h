#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace zv {

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

enum class TextOverflow {
  Shrink,  // Gets smaller until it fits the box; what still does not fit ends in an ellipsis.
  Grow,    // Keeps its size and ignores the box's height.
};

// Lengths are in local units.
struct TextStyle {
  float size = 40;
  float line_height = 1.25f;  // As a multiple of the size.
  bool bold = true;
  Color color = kWhite;
  float outline = 0;
  Color outline_color = kBlack;
  TextAlign align = TextAlign::Center;
  TextAnchor anchor = TextAnchor::Middle;
  TextOverflow overflow = TextOverflow::Shrink;
  bool wrap = false;   // Line feeds break lines either way.
  bool markup = true;  // Whether "[RRGGBB]" and "[-]" are colour tags.
};

struct PlacedGlyph {
  char32_t code_point = 0;
  Vec2 pen{};  // Its start on the baseline, from the centre of the box, y up.
  float advance = 0;
  Color color;
  std::size_t offset = 0;  // Of its first byte in the text.
  bool tagged = false;     // Whether a tag gave the colour.
  bool emoji = false;      // Whether it comes from the colour font.
};

// Where each character goes. It does not depend on the display's resolution.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // Blanks included, so that a caret can stand beside them.
  float size = 0;                   // After shrinking.
  Vec2 extent{};                    // Of the widest line and of all lines.
  bool truncated = false;
};

}  // namespace zv
