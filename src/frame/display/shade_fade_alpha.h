#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace zv {

class Sprite;

// Fades out the sprite of its node, anew whenever it is shown.
class ShadeFadeAlpha : public Component {
 private:
  friend Reflect<ShadeFadeAlpha>;

  void Start() override;
  void OnEnable() override { value = c.a; }
  void Update() override;

  float Speed = 1;  // Alpha a second.
  // A sprite has one colour, and every name stands for it.
  std::string ColorPropetyName = "_TintColor";
  bool IsPlay = false;
  Sprite* render = nullptr;
  Color c;
  float value = 1;
};

}  // namespace zv
