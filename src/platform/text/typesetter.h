#pragma once

#include <string_view>

#include "platform/text/font_family.h"
#include "platform/text/text_layout.h"

namespace zv {

// Reads the tags, breaks the lines, fits them to the box and aligns them.
TextLayout Typeset(std::string_view text, const TextStyle& style, Vec2 box, FontFamily& family);

}  // namespace zv
