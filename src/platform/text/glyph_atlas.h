#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/text/typeface.h"

namespace zv {

struct GlyphKey {
  Typeface* typeface = nullptr;
  char32_t code_point = 0;
  int pixels_per_em = 0;
  int outline = 0;  // In pixels.

  // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on a defaulted comparison.
  auto operator<=>(const GlyphKey&) const = default;
};

struct AtlasGlyph {
  const RenderTexture* texture = nullptr;  // None for a glyph without ink.
  Rect box;                                // From the pen, y up, as a multiple of the size.
  Rect uv;
};

// Draws glyphs as they are first asked for, into rows on textures that it owns.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(Renderer& renderer) : renderer_(renderer) {}

  const AtlasGlyph& Get(const GlyphKey& key);

  bool IsOvergrown() const;
  // Keeps the textures and their pixels, so that quads already made can still be drawn.
  void ForgetGlyphs() { glyphs_.clear(); }
  void Clear();

 private:
  struct Shelf {
    RenderTexture* page = nullptr;
    int top = 0;
    int height = 0;
    int used = 0;
  };

  AtlasGlyph Add(const GlyphPicture& picture);
  Shelf& ShelfFor(const Image& image);

  Renderer& renderer_;
  std::vector<std::unique_ptr<RenderTexture>> pages_;
  std::vector<Shelf> shelves_;
  std::map<GlyphKey, AtlasGlyph> glyphs_;
};

}  // namespace zv
