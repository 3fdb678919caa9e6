#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "screens/social/store/gacha_counter.h"

namespace zv {

struct ItemData;
class Label;
struct NubiUnit;
class Sprite;
class Texture;

// One gacha machine, with the price of its next draw.
class GachaItem : public Component {
 public:
  void Init(const std::shared_ptr<GachaCounter>& gc);
  // Offers a draw, or tells the player why there can be none.
  void CheckEvent();
  void RefreshGachaCounter(const WireObject& data) { gachaCounter->SetData(data); }

  int gacha_id() const { return gachaCounter->gacha_id; }
  static int GetCostValueByType(int t);
  static std::string GetCoinTypePic(int c);

  Label* _amount = nullptr;  // The price.

 private:
  friend Reflect<GachaItem>;

  const MarketData& marketData() const { return gachaCounter->GetData(); }
  // The item that lends the machine its name and its sign.
  const ItemData& infoData() const;
  bool isExpired() const;

  void ShowPicture();
  void ShowNextDraw();
  static bool CheckRoomForCreature();
  void ConfirmGacha();
  void OnGoGachaBack(const std::shared_ptr<GachaCounter>& counter, const WireObject& answer);
  void DeliverInBox(const std::shared_ptr<NubiUnit>& creature, int box_item);
  void GoUIMain();
  void ClickInfo(Node& button);

  Texture* _texture = nullptr;
  Sprite* _pic = nullptr;
  Sprite* _poo = nullptr;  // The currency.
  Label* _title = nullptr;
  Node* _expired = nullptr;
  Label* _expiredText = nullptr;
  Node* _detailBt = nullptr;

  std::shared_ptr<GachaCounter> gachaCounter;
  // As of the last Init. A machine without a price schedule has no cost, and cannot be drawn.
  int gacha_count = 0;
  std::optional<int> gacha_cost;
  std::vector<const MarketData*> _curList;
};

}  // namespace zv
