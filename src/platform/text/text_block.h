#pragma once

#include <string>
#include <string_view>

#include "platform/text/fonts.h"

namespace zv {

class Canvas;

// A text with its style. It is laid out, and its quads are built, only when something changed.
class TextBlock {
 public:
  const std::string& Text() const { return text_; }
  // False when the text was the same.
  bool SetText(std::string_view text);

  const TextStyle& Style() const { return style_; }
  TextStyle& EditStyle() {
    laid_out_at_ = kNever;
    return style_;
  }

  const TextLayout& Layout(Vec2 box);
  void Draw(Canvas& canvas, const Transform& to_pixels, const Rect& box, float alpha);

 private:
  static constexpr int kNever = -1;

  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  Vec2 box_{};
  int laid_out_at_ = kNever;  // The revision of the fonts.
  std::vector<GlyphQuad> quads_;
  float quads_scale_ = 0;  // Pixels per unit; 0 when the quads are stale.
};

}  // namespace zv
