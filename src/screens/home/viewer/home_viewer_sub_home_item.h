#pragma once

#include "platform/scene/component.h"
#include "world/records/sub_home_unit.h"

namespace zv {

class Label;
class Sprite;

// One sub-home in the list of a visited home.
class HomeViewerSubHomeItem : public Component {
 public:
  void Init(const SubHomeUnit& unit);

  SubHomeUnit subHomeUnit;

 private:
  friend Reflect<HomeViewerSubHomeItem>;

  Sprite* _head = nullptr;
  Sprite* _pic = nullptr;
  Label* _name = nullptr;
  Label* _am = nullptr;
};

}  // namespace zv
