#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace zv {

struct ItemData;
struct ItemUnit;
class Label;
class Sprite;

// The popup that tells what an item is and how many the player has.
class CommonItemHint : public Component {
 public:
  void Show(const ItemUnit& stack);
  // Black makes a silhouette of the picture, and keeps the name a secret.
  void Show(const ItemData& item, Color tint = kWhite);
  void Close() { SetActive(false); }

 private:
  friend Reflect<CommonItemHint>;

  Label* _name = nullptr;
  Label* _dis = nullptr;
  Label* _cur = nullptr;
  Sprite* _pic = nullptr;
};

}  // namespace zv
