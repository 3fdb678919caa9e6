#pragma once

#include "platform/scene/component.h"

namespace zv {

class Label;
class Sprite;
struct SubHomeUnit;

// One sub-home in the player's details, or the last row, which builds another.
class SubhomeItem : public Component {
 public:
  void Init(const SubHomeUnit& subHomeUnit);
  void SetAsCreate();
  // A tap.
  void CheckEvent();

 private:
  friend Reflect<SubhomeItem>;

  void ShowCreateSubHome();

  Sprite* _background = nullptr;  // The portrait and the count hide with it.
  Sprite* _pic = nullptr;
  Label* _name = nullptr;
  Label* _amount = nullptr;
  Node* _add = nullptr;
};

}  // namespace zv
