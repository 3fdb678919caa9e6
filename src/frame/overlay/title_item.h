#pragma once

#include "data/rows/market_data.h"
#include "platform/scene/component.h"

namespace zv {

class Label;
class Sprite;
class WireObject;

// One title in the picker.
class TitleItem : public Component {
 public:
  void Init(const MarketData& title);
  void HasItem(bool owned);
  void ReCheckSel() { _sel->SetActive(IsWorn()); }
  // A tap: offers to wear it, or tells how it is earned.
  void CheckEvent();

  MarketData marketData;

 private:
  friend Reflect<TitleItem>;

  bool IsWorn() const;
  void ConfirmEquip();
  void ConfirmWindowNo();
  void OnEquipBack(int title_id, const WireObject& answer);

  Sprite* _pic = nullptr;
  Label* _text = nullptr;
  Node* _sel = nullptr;
  bool isHasItem = false;
};

}  // namespace zv
