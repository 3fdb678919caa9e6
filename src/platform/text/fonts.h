#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/text/text_layout.h"

namespace zv {

// The values are the faces' places in the font collection.
enum class FontFace { Japanese = 0, SimplifiedChinese = 2, TraditionalChinese = 3 };

struct GlyphQuad {
  const RenderTexture* texture = nullptr;
  Rect box;  // In the layout's space.
  Rect uv;   // `min` is the top left.
  Color color;
};

// Measures text and keeps the pictures of its glyphs in an atlas.
class Fonts {
 public:
  // Throws std::runtime_error, naming the file, when a font is not installed.
  explicit Fonts(Renderer& renderer);
  ~Fonts();

  void SetFace(FontFace face);

  // A box of zero width or height does not limit the text in that direction.
  TextLayout Layout(std::string_view text, const TextStyle& style, Vec2 box);
  // Replaces `quads` with the outlines and then the glyphs, sharp at `pixels_per_unit`.
  void BuildQuads(const TextLayout& layout, const TextStyle& style, float pixels_per_unit,
                  std::vector<GlyphQuad>& quads);

  // Call before drawing a frame: an atlas that has grown too large is emptied only here.
  void BeginFrame();
  // Changes whenever earlier layouts or quads have become useless.
  int Revision() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zv
