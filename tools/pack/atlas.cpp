/*
 * Collects sprites, packs them into one picture and writes a tab-separated index of where each one
 * lies. WriteAtlas tries ever larger square sides, keeps the layout with the smallest area, then
 * draws the sprites and writes their lines in one loop. The cells of a layout run parallel to the
 * sprites, and place i in both means the same sprite. Cells include the padding, while the index
 * gives the place and size without it.
 */
#include "tools/pack/atlas.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "tools/pack/emoji.h"
#include "tools/pack/svg.h"
#include "tools/pack/unique_keys.h"

namespace zv::pack {
namespace {

// Around each sprite, filled with its edge pixels so that filtering never reaches a neighbour.
constexpr int kPadding = 2;
constexpr int kWidthStep = 16;
// WriteAtlas writes these as the header and ReadAtlasIndex asks for them, so they must keep the
// order of the fields in IndexLine.
constexpr std::string_view kIndexColumns[] = {"name",   "x",    "y",   "w",     "h",     "width",
                                              "height", "left", "top", "right", "bottom"};

struct Layout {
  int width = 0;
  int height = 0;
  // One for each sprite, padding included.
  std::vector<stbrp_rect> cells;
};

std::optional<Layout> PackIntoSquare(const std::vector<Sprite>& sprites, int side) {
  // A height of 1 lets an empty list still give a picture, 16 by 1.
  Layout layout{side, 1};
  for (const Sprite& sprite : sprites) {
    layout.cells.push_back(
        {.w = sprite.bitmap.Width() + 2 * kPadding, .h = sprite.bitmap.Height() + 2 * kPadding});
  }
  stbrp_context context;
  // With a node for each pixel of width, the packer need not round widths up to a coarser grid.
  std::vector<stbrp_node> nodes(side);
  stbrp_init_target(&context, side, side, nodes.data(), nodes.size());
  // Fails if even one sprite is left over, so a layout always holds them all.
  if (!stbrp_pack_rects(&context, layout.cells.data(), layout.cells.size())) return std::nullopt;
  for (const stbrp_rect& cell : layout.cells) {
    // Cuts the square down to the lowest row in use.
    layout.height = std::max(layout.height, cell.y + cell.h);
  }
  return layout;
}

std::optional<Layout> SmallestLayout(const std::vector<Sprite>& sprites) {
  std::optional<Layout> best;
  for (int side = kWidthStep; side <= kMaxTextureSide; side += kWidthStep) {
    // Wider still would only make a thin strip.
    if (best && side > 2 * best->height) break;
    auto layout = PackIntoSquare(sprites, side);
    // On equal areas the earlier, narrower layout stays.
    if (layout && (!best || layout->width * layout->height < best->width * best->height)) {
      best = std::move(layout);
    }
  }
  return best;
}

void DrawExtruded(const Bitmap& bitmap, const stbrp_rect& cell, Bitmap& atlas) {
  for (int y = 0; y < cell.h; ++y) {
    for (int x = 0; x < cell.w; ++x) {
      // Clamping repeats the edge pixels in the padding: for a bitmap 10 wide the cell is 14 wide,
      // columns 0 to 2 take pixel 0 and columns 11 to 13 take pixel 9.
      atlas.At(cell.x + x, cell.y + y) =
          bitmap.At(std::clamp(x - kPadding, 0, bitmap.Width() - 1),
                    std::clamp(y - kPadding, 0, bitmap.Height() - 1));
    }
  }
}

// The sizes after the place are those of the bitmap in the atlas, then the sprite's own width and
// height, then its slice.
std::string IndexLine(const Sprite& sprite, const stbrp_rect& cell) {
  return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", sprite.name, cell.x + kPadding,
                     cell.y + kPadding, sprite.bitmap.Width(), sprite.bitmap.Height(), sprite.width,
                     sprite.height, fmt::join(sprite.slice, "\t"));
}

}  // namespace

std::vector<Sprite> LoadSprites(const Paths& sources) {
  std::vector<Sprite> sprites;
  for (const Path& source : sources) {
    if (source.extension() == ".svg") {
      sprites.push_back(SpriteFromSvgFile(source));
    } else {
      std::ranges::move(SpritesFromEmojiList(source), std::back_inserter(sprites));
    }
  }
  return sprites;
}

void WriteAtlas(const std::vector<Sprite>& sprites, const Path& picture) {
  UniqueKeys names("sprite");
  for (const Sprite& sprite : sprites) names.Add(sprite.name, sprite.place);

  const std::optional<Layout> layout = SmallestLayout(sprites);
  // Reached when even the largest side leaves a sprite over.
  if (!layout) {
    throw std::runtime_error(
        fmt::format("{0}: the sprites do not fit in {1} x {1}", picture.string(), kMaxTextureSide));
  }
  Bitmap atlas(layout->width, layout->height);
  std::string index = fmt::format("{}\n", fmt::join(kIndexColumns, "\t"));
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    DrawExtruded(sprites[i].bitmap, layout->cells[i], atlas);
    index += IndexLine(sprites[i], layout->cells[i]);
  }
  atlas.Save(picture);
  WriteFile(Path(picture).replace_extension(".tsv"), index);
}

std::vector<TsvRow> ReadAtlasIndex(const Path& index) {
  return ReadTsv(index, {std::begin(kIndexColumns), std::end(kIndexColumns)});
}

}  // namespace zv::pack
