/*
 * Turns a value into the width of the fill and the place of the thumb, and a press back into a
 * value.
 */
#include "platform/widgets/slider.h"

#include <algorithm>

#include "platform/templates/schema.h"

namespace zv {

ZV_COMPONENT(Slider) {
  schema.SetForm(ComponentType::Form::Element);
  schema.Property("value", &Slider::value_);
  schema.Property("inset", &Slider::inset_);
  schema.Property("changed", &Slider::changed_);
}

void Slider::SetValue(float value) {
  // A clamp lets NaN through, and a track of no length can yield one.
  value_ = std::isnan(value) ? 0 : std::clamp(value, 0.f, 1.f);
  const float y = GetNode().Area().Centre().y;
  const float length = value_ * TrackLength();
  // Never narrower than it is tall, so that its ends stay round.
  const float height = fill_->Size().y;
  // Hidden at 0, where the least width would still show a stub.
  fill_->SetActive(value_ > 0);
  fill_->SetSize({std::max(length, height), height});
  fill_->SetLocalPosition({TrackStart(), y});
  if (thumb_) thumb_->SetLocalPosition({TrackStart() + length, y});
}

void Slider::OnPress(Vec2 position) {
  if (!TakesPointer()) return;
  const float before = value_;
  // With a track of 180, a press 45 from its start gives 0.25.
  SetValue((GetNode().ToDesignSpace().Unapply(position).x - TrackStart()) / TrackLength());
  // Compared after the clamp, so dragging on past an end emits nothing more.
  if (value_ != before) changed_.Emit(GetNode());
}

void Slider::Awake() {
  fill_ = &GetNode().At("Fill");
  // The fill grows to the right from its left end.
  fill_->SetPivot({0, 0.5f});
  thumb_ = GetNode().Find("Thumb");
  SetValue(value_);
}

}  // namespace zv
