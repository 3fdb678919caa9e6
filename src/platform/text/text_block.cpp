/*
 * Keeps a text's layout and quads between frames and draws them. Draw first calls Layout, which
 * measures again after a change of text, style, box or font revision and marks the quads stale,
 * then rebuilds the quads if needed.
 */
#include "platform/text/text_block.h"

#include <utility>

#include "platform/engine.h"
#include "platform/render/canvas.h"
#include "platform/render/viewport.h"

namespace zv {

bool TextBlock::SetText(std::string_view text) {
  if (text == text_) return false;
  text_ = text;
  laid_out_at_ = kNever;
  return true;
}

const TextLayout& TextBlock::Layout(Vec2 box) {
  Fonts& fonts = Engine::GetFonts();
  if (laid_out_at_ != fonts.Revision() || box != box_) {
    layout_ = fonts.Layout(text_, style_, box);
    box_ = box;
    laid_out_at_ = fonts.Revision();
    // No positive scale equals 0, so the next Draw rebuilds the quads.
    quads_scale_ = 0;
  }
  return layout_;
}

void TextBlock::Draw(Canvas& canvas, const Transform& to_pixels, const Rect& box, float alpha) {
  if (text_.empty()) return;
  Layout(box.Size());
  // The display's scale and not the node's, so that a pop does not draw new glyphs every frame.
  const float scale = Engine::GetViewport().PixelsPerUnit();
  if (std::exchange(quads_scale_, scale) != scale) {
    Engine::GetFonts().BuildQuads(layout_, style_, scale, quads_);
  }
  // Quad boxes are relative to the centre of the box, so that shift applies before `to_pixels`.
  const Transform from_centre = to_pixels * Transform{.origin = box.Centre()};
  for (const GlyphQuad& quad : quads_) {
    canvas.AddQuad(*quad.texture, from_centre, quad.box, quad.uv,
                   quad.color.WithAlpha(quad.color.a * alpha), true);
  }
}

}  // namespace zv
