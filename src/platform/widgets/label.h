#pragma once

#include "platform/scene/drawable.h"
#include "platform/text/text_block.h"

namespace zv {

// Text in the node's area. With overflow="grow" the node's height follows the text.
class Label : public Drawable {
 public:
  // As set, with its colour tags.
  const std::string& Text() const { return block_.Text(); }
  void SetText(std::string_view text);
  // Shows the text of a string id, and follows changes of language.
  void SetString(int id);
  void Retranslate();

  Color GetColor() const { return block_.Style().color; }
  void SetColor(Color color) { block_.EditStyle().color = color; }
  // Turn off for what other players wrote.
  void SetMarkup(bool markup) { block_.EditStyle().markup = markup; }

  const TextLayout& Layout() { return block_.Layout(GetNode().Size()); }
  // What the text covers, in the node's own units.
  Rect TextArea();

  void Draw(Canvas& canvas, const Transform& to_pixels, float alpha) override;

 private:
  friend Reflect<Label>;

  void Awake() override;
  void Show(std::string_view text);
  void FitSurroundings();

  TextBlock block_;
  int string_id_ = 0;
  bool ready_ = false;
  // The name of a sibling, such as a speech bubble, that is kept around the text.
  std::string backdrop_;
  Vec2 padding_{};
};

}  // namespace zv
