#pragma once

#include <memory>

#include "frame/base_item_unit.h"
#include "screens/social/store/market_item.h"

namespace zv {

class Label;
class Sprite;

// One slot on the shop's shelves, which sells for a currency or gives for an advert.
class ShopItem : public BaseItemUnit<std::shared_ptr<MarketItem>> {
 public:
  using Slot = std::shared_ptr<MarketItem>;

  void Init(const Slot& mUnit) override;
  void CheckClickEvent();

  Node* _point = nullptr;

 private:
  friend Reflect<ShopItem>;

  void Refresh();
  // A restock may refill the row while the player decides, so each step names the chosen offer.
  bool CheckStillSells(int offer_id) const;
  void OnSelectAmountBack(int offer_id, int value);
  void OnConfirmWatchAD(int offer_id);
  void CheckAdFlagBack(int offer_id, const WireObject& answer);
  void WatchAdvert(int offer_id);
  void OnWatchADFinishded(int offer_id);
  void Claim(int offer_id, const WireObject& ad_info);
  void OnBuyItemBack(const Slot& slot, const WireObject& answer);

  Sprite* _pic = nullptr;
  Label* _am = nullptr;
  Label* _price = nullptr;
  Sprite* _coinType = nullptr;
};

}  // namespace zv
