/*
 * Joins layout, font choice and glyph atlas. Layout measures text with the current family;
 * BuildQuads asks the atlas for a picture of each placed glyph and turns it into a textured quad.
 * Pictures are drawn at a limited range of pixel sizes, while quads keep the layout's size. The
 * revision rises when the face changes or the atlas is emptied, which tells holders of layouts and
 * quads to ask again.
 */
#include "platform/text/fonts.h"

#include <algorithm>

#include "platform/text/font_family.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/typesetter.h"

namespace zv {
namespace {

// Smaller text is drawn at twice its size, so that it stays crisp between pixels.
constexpr float kSmallPixelSize = 28;
// Larger text comes in steps, so that a label that grows does not flood the atlas.
constexpr float kLargePixelSize = 96;
constexpr float kLargeSizeStep = 16;
constexpr float kMinPixelSize = 4;
constexpr float kMaxPixelSize = 256;

// As multiples of the size.
constexpr float kThinOutline = 0.06f;
constexpr float kMaxOutline = 0.5f;

// 20 becomes 40, 60 stays, 100 goes up to 7 * 16 = 112, and 300 goes to 304 and is then clamped to
// 256. Doubled sizes stay below 56, so they never reach the steps.
int PixelSize(float wanted) {
  if (wanted < kSmallPixelSize) wanted *= 2;
  if (wanted > kLargePixelSize) wanted = std::ceil(wanted / kLargeSizeStep) * kLargeSizeStep;
  return static_cast<int>(std::lround(std::clamp(wanted, kMinPixelSize, kMaxPixelSize)));
}

// Too light to read on paper.
bool IsLight(Color color) {
  constexpr float kLuma = 0.6f;
  return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b > kLuma;
}

// In pixels; 0 for none. It keeps its share of the size when the text shrinks.
int OutlineWidth(const PlacedGlyph& glyph, const TextStyle& style, int pixel_size) {
  const bool own = style.outline > 0;
  if (glyph.emoji || !(own || (glyph.tagged && IsLight(glyph.color)))) return 0;
  // An outline of 2 at size 40 is a share of 0.05, which makes 3 pixels at a pixel size of 60. The
  // minimum of 1 below keeps rounding from dropping a wanted outline.
  const float share = own ? std::min(style.outline / style.size, kMaxOutline) : kThinOutline;
  return std::max(1, static_cast<int>(std::lround(share * pixel_size)));
}

}  // namespace

struct Fonts::Impl {
  std::unique_ptr<FontFamily> family;
  GlyphAtlas atlas;
  int revision = 0;
};

Fonts::Fonts(Renderer& renderer)
    : impl_(new Impl{std::make_unique<FontFamily>(FontFace::TraditionalChinese),
                     GlyphAtlas(renderer)}) {}

Fonts::~Fonts() = default;

void Fonts::SetFace(FontFace face) {
  if (face == impl_->family->Face()) return;
  impl_->family = std::make_unique<FontFamily>(face);
  // The atlas keys hold pointers to typefaces of the old family, which is gone. A new typeface at
  // the same address would otherwise match old pictures.
  impl_->atlas.ForgetGlyphs();
  ++impl_->revision;
}

TextLayout Fonts::Layout(std::string_view text, const TextStyle& style, Vec2 box) {
  return Typeset(text, style, box, *impl_->family);
}

void Fonts::BuildQuads(const TextLayout& layout, const TextStyle& style, float pixels_per_unit,
                       std::vector<GlyphQuad>& quads) {
  quads.clear();
  const int pixel_size = PixelSize(layout.size * pixels_per_unit);
  const auto add = [&](const PlacedGlyph& glyph, int outline, Color color) {
    const GlyphChoice choice = impl_->family->Choose(glyph.code_point, style.bold, glyph.emoji);
    if (!choice.typeface) return;
    const auto& [texture, box, uv] =
        impl_->atlas.Get({choice.typeface, choice.code_point, pixel_size, outline});
    if (!texture) return;
    // Atlas boxes are multiples of the size, so they scale with layout.size and not pixel_size.
    // Drawing at twice the size changes the sharpness, not the place.
    quads.push_back({texture,
                     {glyph.pen + box.min * layout.size, glyph.pen + box.max * layout.size},
                     uv,
                     color.WithAlpha(color.a * glyph.color.a)});
  };

  // All outlines go first, since a single pass would lay a glyph's outline over its neighbour's
  // fill.
  for (const PlacedGlyph& glyph : layout.glyphs) {
    if (const int outline = OutlineWidth(glyph, style, pixel_size)) {
      add(glyph, outline, style.outline_color);
    }
  }
  for (const PlacedGlyph& glyph : layout.glyphs) {
    // `add` multiplies by the glyph's alpha, so the colour goes in with alpha 1; otherwise 0.5
    // would end up as 0.25.
    add(glyph, 0, glyph.emoji ? kWhite : glyph.color.WithAlpha(1));
  }
}

void Fonts::BeginFrame() {
  if (!impl_->atlas.IsOvergrown()) return;
  // Destroys the textures that existing quads point to, so the revision has to move with it.
  impl_->atlas.Clear();
  ++impl_->revision;
}

int Fonts::Revision() const {
  return impl_->revision;
}

}  // namespace zv
