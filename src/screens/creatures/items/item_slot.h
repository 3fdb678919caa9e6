#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace zv {

struct ItemUnit;
class Label;
class Sprite;

// One stack in the item bag.
class ItemSlot : public Component {
 public:
  void Init(std::shared_ptr<ItemUnit> stack);
  void RefreshAm();

  std::shared_ptr<ItemUnit> iUnit;

 private:
  friend Reflect<ItemSlot>;

  Sprite* _pic = nullptr;
  Label* _am = nullptr;
  Label* _name = nullptr;
};

}  // namespace zv
