#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace zv {

struct ItemData;
class Label;
struct MarketData;
class Sprite;

// One entry of a gacha's pool, with its chance.
class GachaInfoItem : public Component {
 public:
  void Init(const MarketData& md);
  void SetRate(std::string_view value);
  void ActiveSelBt(bool value) { _sel->SetActive(value); }
  void CheckEvent();

 private:
  friend Reflect<GachaInfoItem>;

  void ConfirmSelectFree();

  Sprite* _item = nullptr;
  Sprite* _nubi = nullptr;
  Label* _name = nullptr;
  Label* _rate = nullptr;
  Node* _sel = nullptr;
  Label* _selText = nullptr;

  const ItemData* itemData = nullptr;  // None for a creature.
  int id = 0;
};

}  // namespace zv
