#pragma once

#include <vector>

#include "tools/pack/sprite.h"

namespace zv::pack {

// One square sprite for each row (Name, Emoji, optional Size) of `list`, its glyph centred.
std::vector<Sprite> SpritesFromEmojiList(const Path& list);

}  // namespace zv::pack
