#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zv {

class Sprite;
class Tween;

enum class PooType { Normal = 1, Gold, Rainbow };

// One dropping. There may be thousands, so it is a single node without a frame step.
class DropItem : public Component {
 public:
  void Show(PooType kind);
  void SetType(PooType kind);
  static std::string GetPooSprite(PooType kind);
  void SetEmpty() { SetActive(false); }
  bool IsEmpty() const { return !IsActive(); }
  void SetPos(Vec2 pos) { GetNode().SetWorldPosition(pos); }
  // Pops in, after a delay.
  void PlayTs(float delay);

  PooType poo_type = PooType::Normal;

 private:
  friend Reflect<DropItem>;

  Sprite* _pic = nullptr;
  Tween* _ts = nullptr;
};

}  // namespace zv
