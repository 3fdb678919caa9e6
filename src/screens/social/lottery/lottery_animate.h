#pragma once

#include "platform/scene/component.h"

namespace zv {

class Animator;
class Texture;

// The lottery machine and its stick: layers of pictures, posed by how far the stick is pulled.
class LotteryAnimate : public Component {
 public:
  void SetBaseAndStick(int id);
  // By rank.
  void SetPriceTag(int index);
  // The stick stops following the pull, and flies out.
  void Skip();

  float pro = 0;  // At 1 the stick catches, and further pulling drags the machine along.

 private:
  friend Reflect<LotteryAnimate>;

  void Update() override;

  Animator* anim = nullptr;
  Texture* _base = nullptr;
  Texture* _stick = nullptr;
  Texture* _price = nullptr;
  float fade = 0.1f;
  float tug = 0;  // How far the machine is dragged for each unit of `pro` beyond 1.
};

}  // namespace zv
