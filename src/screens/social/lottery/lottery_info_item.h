#pragma once

#include "platform/scene/component.h"

namespace zv {

class Label;
struct MarketData;
class Sprite;

// One prize on the lottery's odds page.
class LotteryInfoItem : public Component {
 public:
  void Init(const MarketData& prize);
  void SetBt(bool drawn) { _starBt->SetActive(drawn); }

 private:
  friend Reflect<LotteryInfoItem>;

  Sprite* _item = nullptr;
  Sprite* _nubi = nullptr;
  Sprite* _stick = nullptr;
  Label* _title = nullptr;
  Node* _starBt = nullptr;
};

}  // namespace zv
