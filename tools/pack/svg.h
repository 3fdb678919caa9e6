#pragma once

#include <string>
#include <string_view>

#include "tools/pack/sprite.h"

namespace zv::pack {

// Fails on broken XML and on elements that cannot be drawn. The text may be a mere fragment.
void CheckSvg(std::string_view svg, const Place& place);

// Rasterises SVG text, honouring data-scale and data-slice on its root. `place` is where the text
// starts, or the line that it was generated from.
Sprite SpriteFromSvg(std::string name, std::string_view svg, const Place& place);
// The sprite is named after the file. A root with data-source="<relative path>" is a cut-out: it
// shows what its viewBox frames of that other file.
Sprite SpriteFromSvgFile(const Path& file);

}  // namespace zv::pack
