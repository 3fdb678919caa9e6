#pragma once

#include "platform/scene/component.h"

namespace zv {

class Label;
class Sprite;
class Tween;

// The notice with a cup, which fades in and out by itself.
class CupHint : public Component {
 public:
  void Show(std::string_view text, int cup_id);
  void Close() { SetActive(false); }

 private:
  friend Reflect<CupHint>;

  Sprite* _out = nullptr;
  Tween* _tweenalphaIn = nullptr;
  Tween* _tweenalphaOut = nullptr;
  Sprite* _cup = nullptr;
  Label* _title = nullptr;
};

}  // namespace zv
