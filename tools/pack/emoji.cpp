/*
 * Turns a list of emoji into square sprites. Each row passes through MakeSprite, which draws the
 * glyph, divides the alpha back out, centres what is visible, shrinks it if asked and returns it
 * under the row's name. One font is opened for the whole list and lent to each row. The first bad
 * row throws, so the caller gets either a sprite for each row or none.
 */
#include "tools/pack/emoji.h"

#include <algorithm>
#include <memory>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "platform/base/utf8.h"
#include "tools/pack/tsv.h"

namespace zv::pack {
namespace {

// The font holds pictures of this one size.
constexpr int kGlyphSide = 128;
// Picks the coloured form of the character before it and draws nothing itself, so a font need not
// have a glyph for it.
constexpr char32_t kEmojiStyleSelector = 0xfe0f;

Bitmap RenderGlyph(TTF_Font* font, const std::string& emoji, const Place& place) {
  const ContentError lacking(place, fmt::format("the emoji font has no glyph for \"{}\"", emoji));
  // No increment here: Utf8::Next moves `offset` on.
  for (std::size_t offset = 0; offset < emoji.size();) {
    const char32_t code_point = Utf8::Next(emoji, offset);
    if (code_point == kEmojiStyleSelector) continue;
    if (!TTF_GlyphIsProvided32(font, code_point)) throw lacking;
  }
  Bitmap glyph =
      Bitmap::Adopt(TTF_RenderUTF8_Blended(font, emoji.c_str(), {255, 255, 255, 255}), place);
  // A sequence that the font cannot join comes out as its members side by side.
  if (glyph.Width() >= 2 * kGlyphSide) throw lacking;
  return glyph;
}

// FreeType hands out colour glyphs with the alpha multiplied in.
void Unpremultiply(Bitmap& glyph) {
  for (int y = 0; y < glyph.Height(); ++y) {
    for (int x = 0; x < glyph.Width(); ++x) {
      Pixel& pixel = glyph.At(x, y);
      // Also avoids dividing by zero.
      if (pixel.a == 0) continue;
      // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. One above its alpha would pass
      // 255, hence the cap.
      for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = std::min(255, *channel * 255 / pixel.a);
      }
    }
  }
}

Bitmap CentredInSquare(const Bitmap& glyph, const Place& place) {
  // An inverted box that the first visible pixel sets right. `right` and `bottom` are exclusive,
  // so a visible pixel makes them at least 1 and 0 means that none was found.
  int left = glyph.Width(), top = glyph.Height(), right = 0, bottom = 0;
  for (int y = 0; y < glyph.Height(); ++y) {
    for (int x = 0; x < glyph.Width(); ++x) {
      if (glyph.At(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right == 0) throw ContentError(place, "the emoji font's glyph is blank");
  const int side = std::max({kGlyphSide, right - left, bottom - top});
  // Shares the spare room between both sides. A box from 10 to 130 in a square of 128 starts at
  // (10 + 130 - 128) / 2 = 6, four pixels free on either side. The start is negative for a small
  // glyph near the edge.
  return glyph.Cropped((left + right - side) / 2, (top + bottom - side) / 2, side, side);
}

Sprite MakeSprite(TTF_Font* font, const TsvRow& row) {
  const int size = row.Number("Size", kGlyphSide);
  if (size <= 0) throw ContentError(row.place, "Size must be positive");
  Bitmap glyph = RenderGlyph(font, row.RequiredText("Emoji"), row.place);
  Unpremultiply(glyph);
  glyph = CentredInSquare(glyph, row.place);
  // Storing it larger than the font has it would only cost memory.
  const int side = std::min(size, kGlyphSide);
  if (side != glyph.Width()) glyph = glyph.Resized(side, side);
  glyph.Bleed();
  // Keeps the size asked for even if the bitmap is smaller: Size 200 still stores 128 pixels a
  // side.
  return {row.RequiredText("Name"), row.place, std::move(glyph), float(size), float(size)};
}

}  // namespace

std::vector<Sprite> SpritesFromEmojiList(const Path& list) {
  TTF_Init();
  // Closes the font even when a row throws.
  const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
      TTF_OpenFont(ZV_EMOJI_FONT, kGlyphSide), TTF_CloseFont);
  if (!font) throw std::runtime_error(TTF_GetError());

  std::vector<Sprite> sprites;
  for (const TsvRow& row : ReadTsv(list, {"Name", "Emoji", "Size"})) {
    sprites.push_back(MakeSprite(font.get(), row));
  }
  return sprites;
}

}  // namespace zv::pack
