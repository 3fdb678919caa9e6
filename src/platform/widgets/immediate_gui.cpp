/*
 * Collects labels and toggles anew each frame and draws them as text. Update resets the count and
 * runs OnGUI, whose calls fill the items in order; Draw then shows only the counted ones. Items
 * outlive the frame, so their text blocks are reused.
 */
#include "platform/widgets/immediate_gui.h"

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/viewport.h"

namespace zv {

Vec2 ImmediateGui::ScreenSize() {
  return Engine::GetViewport().PixelArea().Size();
}

void ImmediateGui::GuiLabel(const Rect& area, std::string_view text, float font_size) {
  if (used_ == items_.size()) items_.emplace_back();
  Item& item = items_[used_++];
  item.area = ToDesignSpace(area);
  item.text.SetText(text);
  const float size = font_size / Engine::GetViewport().PixelsPerUnit();
  // TextStyle starts with markup on, so a fresh item goes on to get its style even when the size
  // matches.
  if (item.text.Style().size == size && !item.text.Style().markup) return;
  item.text.EditStyle() = {.size = size,
                           .outline = size / 12,
                           .align = TextAlign::Left,
                           .anchor = TextAnchor::Top,
                           .overflow = TextOverflow::Grow,
                           .markup = false};
}

bool ImmediateGui::GuiToggle(const Rect& area, bool value, std::string_view text) {
  const Input& input = Engine::GetInput();
  const Vec2 pointer = input.PointerPosition() * kLocalUnitsPerWorldUnit;
  // Flipped before the label is made, so the box shows the new value in the same frame.
  if (input.PointerWentDown() && ToDesignSpace(area).Contains(pointer)) value = !value;
  GuiLabel(area, std::string(value ? "■ " : "□ ").append(text));
  return value;
}

std::vector<std::string> ImmediateGui::ShownTexts() const {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < used_; ++i) texts.push_back(items_[i].text.Text());
  return texts;
}

void ImmediateGui::Draw(Canvas& canvas, const Transform&, float alpha) {
  for (std::size_t i = 0; i < used_; ++i) {
    items_[i].text.Draw(canvas, Engine::GetViewport().ToPixels(), items_[i].area, alpha);
  }
}

void ImmediateGui::Update() {
  used_ = 0;
  OnGUI();
}

Rect ImmediateGui::ToDesignSpace(const Rect& area) {
  const float units = 1 / Engine::GetViewport().PixelsPerUnit();
  // Flips y and moves the origin to the centre. At 2 pixels per unit and a design size of 1920 by
  // 1080, pixel (100, 40) becomes (-910, 520).
  return Transform{{units, 0}, {0, -units}, {-kDesignSize.x / 2, kDesignSize.y / 2}}.Apply(area);
}

}  // namespace zv
