/*
 * Packs glyph pictures into shelves, rows of fixed height that fill from left to right on pages,
 * and remembers where each one went. Get draws a glyph on its first request; Add then finds a
 * shelf, writes the picture and derives its box and texture coordinates. Shelf space is never
 * given back singly, only by Clear.
 */
#include "platform/text/glyph_atlas.h"

#include <algorithm>

namespace zv {
namespace {

constexpr int kPageSide = 1024;
// Making a full page would hold up the first frame.
constexpr int kFirstPageHeight = 256;
constexpr std::size_t kMaxPages = 8;
// Glyphs of nearly one height share a shelf.
constexpr int kShelfStep = 8;

}  // namespace

const AtlasGlyph& GlyphAtlas::Get(const GlyphKey& key) {
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  // Empty results are kept too, so a glyph without ink or too large for a page is not drawn again.
  return glyphs_[key] = Add(key.typeface->Draw(key.code_point, key.pixels_per_em, key.outline));
}

bool GlyphAtlas::IsOvergrown() const {
  return pages_.size() > kMaxPages;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  shelves_.clear();
  pages_.clear();
}

AtlasGlyph GlyphAtlas::Add(const GlyphPicture& picture) {
  const Image& image = picture.image;
  if (image.pixels.empty() || image.width > kPageSide || image.height > kPageSide) return {};
  Shelf& shelf = ShelfFor(image);
  shelf.page->Write(shelf.used, shelf.top, image);
  const Vec2 corner(shelf.used, shelf.top);
  shelf.used += image.width;

  const Vec2 size(image.width, image.height);
  // Turns y upwards: an origin.y of 15 in a picture 20 high gives a box from -5 to 15.
  const Vec2 bottom_left(-picture.origin.x, picture.origin.y - size.y);
  return {shelf.page,
          {bottom_left / picture.pixels_per_em, (bottom_left + size) / picture.pixels_per_em},
          {corner / shelf.page->Size(), (corner + size) / shelf.page->Size()}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(const Image& image) {
  // Rounds up to a multiple of the step, so 17 becomes 24.
  const int height = (image.height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + image.width <= kPageSide) return shelf;
  }
  // New shelves go below the last one, which is always on the last page.
  int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (pages_.empty() || top + height > pages_.back()->Size().y) {
    const int page_height = pages_.empty() ? std::max(kFirstPageHeight, height) : kPageSide;
    pages_.push_back(renderer_.CreateTexture(Image::Blank(kPageSide, page_height)));
    top = 0;
  }
  return shelves_.emplace_back(Shelf{pages_.back().get(), top, height});
}

}  // namespace zv
