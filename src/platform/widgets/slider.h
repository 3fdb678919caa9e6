#pragma once

#include "platform/input/pointer_listener.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace zv {

// A value from 0 to 1, shown by the width of its child "Fill". With a child "Thumb" the player
// can move it; without one it is a progress bar.
class Slider : public Component, public PointerListener {
 public:
  float Value() const { return value_; }
  // Does not emit "changed", which is for the player's moves.
  void SetValue(float value);
  const Signal& Changed() const { return changed_; }

  bool TakesPointer() const override { return thumb_ != nullptr; }
  void OnPress(Vec2 position) override;
  bool TakesDrag(Vec2) const override { return TakesPointer(); }
  void OnDrag(Vec2, Vec2 to) override { OnPress(to); }

 private:
  friend Reflect<Slider>;

  void Awake() override;
  // The part of the area that the fill and the thumb travel over.
  float TrackStart() const { return GetNode().Area().min.x + inset_; }
  float TrackLength() const { return GetNode().Size().x - 2 * inset_; }

  float value_ = 0;
  float inset_ = 0;
  Signal changed_;
  Node* fill_ = nullptr;
  Node* thumb_ = nullptr;
};

}  // namespace zv
