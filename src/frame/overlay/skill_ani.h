#pragma once

#include <string_view>

#include "platform/base/once.h"
#include "platform/scene/component.h"

namespace zv {

class Label;
class Sprite;

// The short show that an item puts on before it takes effect. The template decides its length.
class SkillAni : public Component {
 public:
  using OnAniFinished = Once<>;

  void Show(std::string_view sprite, std::string_view text, OnAniFinished on_finished);
  void OnAniPlayOver();

 private:
  friend Reflect<SkillAni>;

  Label* _text = nullptr;
  Sprite* _pic = nullptr;
  OnAniFinished onAniFinished;
};

}  // namespace zv
