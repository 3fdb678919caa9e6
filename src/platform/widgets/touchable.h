#pragma once

#include "platform/input/pointer_listener.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace zv {

// Makes its node's area a button. A template adds it to any element that has one of its attributes.
class Touchable : public Component, public PointerListener {
 public:
  std::vector<std::string> HandlerNames() const;

  void OnPress(Vec2 position) override;
  void OnRelease() override;
  void OnTap() override { click.Emit(GetNode()); }
  void OnHover(bool inside) override { (inside ? hover : unhover).Emit(GetNode()); }
  bool TakesPointer() const override { return blocks; }

 private:
  friend Reflect<Touchable>;

  void Dim(bool dimmed);

  Signal click;
  Signal press;
  Signal release;
  Signal hover;
  Signal unhover;
  bool blocks = true;
  bool dims = false;  // Its sprite darkens while it is held.
};

}  // namespace zv
