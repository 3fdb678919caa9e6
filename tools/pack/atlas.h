#pragma once

#include <vector>

#include "tools/pack/sprite.h"
#include "tools/pack/tsv.h"

namespace zv::pack {

// The sprites of SVG files and of emoji lists (.tsv).
std::vector<Sprite> LoadSprites(const Paths& sources);

// Packs `sprites` into the picture `picture` (see Bitmap::Save), and writes their index beside it
// as .tsv.
void WriteAtlas(const std::vector<Sprite>& sprites, const Path& picture);
std::vector<TsvRow> ReadAtlasIndex(const Path& index);

}  // namespace zv::pack
