/*
 * Sends arbitrary text through tag parsing, layout and the building of glyph quads, and checks
 * that results stay within their bounds. The renderer draws nothing, but its pages abort when a
 * glyph is written outside them. Renderer and fonts live across inputs, so later texts meet pages
 * already partly filled.
 */
#include "fuzzer.h"
#include "platform/text/fonts.h"
#include "platform/text/markup.h"

namespace zv {
namespace {

// Checks that glyphs stay on their page, and draws nothing.
class NullRenderer : public Renderer {
 public:
  Vec2 OutputSize() const override { return kDesignSize; }
  std::unique_ptr<RenderTexture> CreateTexture(const Image& image) override {
    return std::make_unique<Page>(Vec2{image.width, image.height});
  }
  void Clear(Color) override {}
  void DrawQuads(const RenderTexture&, std::span<const Vertex>, const Rect&) override {}
  void Present() override {}

 private:
  struct Page : RenderTexture {
    explicit Page(Vec2 size) : size(size) {}
    Vec2 Size() const override { return size; }
    void Write(int x, int y, const Image& image) override {
      // Both edges count: the far side of the image may touch the border of the page but not pass
      // it.
      Require(x >= 0 && y >= 0 && x + image.width <= size.x && y + image.height <= size.y);
    }
    Vec2 size;
  };
};

}  // namespace

// The first byte chooses the style and the box; the rest is the text.
void Fuzz(std::string_view input) {
  static NullRenderer renderer;
  static Fonts fonts(renderer);
  if (input.empty()) return;
  const unsigned char choice = input[0];
  const std::string_view text = input.substr(1);
  // Tags are measured from each offset, even inside a character or another tag, and must not reach
  // past the end.
  for (std::size_t i = 0; i < text.size(); ++i)
    Require(i + Markup::TagLength(text, i) <= text.size());

  // Bits 0 to 2 set outline, overflow and wrapping, bits 3 to 5 the width and bits 6 and 7 the
  // height, in steps of 60. 77 gives an outline, shrinking, wrapping and a box of 60 by 60.
  const TextStyle style{.outline = choice & 1 ? 4.f : 0.f,
                        .overflow = choice & 2 ? TextOverflow::Grow : TextOverflow::Shrink,
                        .wrap = (choice & 4) != 0};
  const TextLayout layout = fonts.Layout(text, style, {(choice >> 3 & 7) * 60, (choice >> 6) * 60});
  for (const PlacedGlyph& glyph : layout.glyphs) Require(glyph.offset <= text.size());
  std::vector<GlyphQuad> quads;
  fonts.BeginFrame();
  fonts.BuildQuads(layout, style, 0.5f, quads);
}

}  // namespace zv
