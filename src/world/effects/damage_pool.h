#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/service.h"

namespace zv {

class Label;
class Tween;

// One text that floats away.
class DamageInst : public Component {
 public:
  void Show(std::string_view text, Vec2 position);
  void Hide() { SetActive(false); }

 private:
  friend Reflect<DamageInst>;

  Label* _text = nullptr;
  Tween* _ts = nullptr;
  Tween* _ta = nullptr;
  Tween* _tp = nullptr;
};

// The floating texts. Positions are in world units.
class DamagePool : public Service<DamagePool> {
 public:
  void ShowOne(std::string_view text, Vec2 position);

 private:
  friend Reflect<DamagePool>;

  std::vector<DamageInst*> _items;
};

}  // namespace zv
