#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace zv {

class Label;
class Sprite;
class Tween;

// A picture with a short text that rises and fades, such as the gain of a meal.
class FloatPicItem : public Component {
 public:
  void Show(std::string_view text, std::string_view sprite, Vec2 position);
  void CloseSelf() { SetActive(false); }

 private:
  friend Reflect<FloatPicItem>;

  void Update() override;

  Sprite* _pic = nullptr;
  Label* _text = nullptr;
  Tween* _ta = nullptr;
  Tween* _tp = nullptr;
  float t = 0;  // Seconds since it was shown.
};

// The pool of them. Positions are in world units.
class FloatPic : public Component {
 public:
  void Wake() { _items.front()->CloseSelf(); }
  void Show(std::string_view text, std::string_view sprite, Vec2 position);

 private:
  friend Reflect<FloatPic>;

  std::vector<FloatPicItem*> _items;
};

}  // namespace zv
