/*
 * Shows one slot of the shop and carries a purchase from the tap to the delivery. A currency slot
 * goes through the amount window to SendBuyItem. An advert slot goes through a confirmation and
 * then a flag check or the advert itself, and both of these lead to Claim. The two kinds meet
 * again in OnBuyItemBack, which updates the shared slot, grants the goods and redraws the row.
 */
#include "screens/social/store/shop_item.h"

#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/overlay/ui_dialog.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/social/store/batch_select.h"
#include "screens/social/store/ui_store.h"
#include "world/adverts/ad_manager.h"
#include "world/records/player.h"
#include "world/rules/currencies.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

constexpr int kCannotAffordText = 133;
constexpr int kSoldOutText = 137;
constexpr int kWatchAdvertQuestion = 144;
constexpr int kAdvertNotReadyText = 148;
constexpr int kWatchAdvertText = 152;
constexpr int kUnknownOfferDialogue = 16;
constexpr float kSoldOutAlpha = 0.4f;

std::string StockText(const MarketItem& slot) {
  // With 5 units in all and 2 sold, an advert slot reads "x3" and a currency slot "3/5".
  const std::string left = std::to_string(slot.AvalibleAmount());
  return slot.IsAdvert() ? "x" + left : left + "/" + std::to_string(slot.am);
}

std::string PriceText(const MarketItem& slot) {
  if (slot.IsAdvert()) {
    return GameMain::player().IsAdUnLocked() ? "[FFE92D]Free[-]" : Text(kWatchAdvertText);
  }
  const int price = slot.GetData().Price;
  return price == 0 ? "[00FF00]Free" : "$" + std::to_string(price);
}

}  // namespace

ZV_COMPONENT(ShopItem) {
  ZV_LINKS(_pic, _am, _price, _coinType, _point);
}

void ShopItem::Init(const Slot& mUnit) {
  data = mUnit;
  SetActive();
  Refresh();
}

void ShopItem::Refresh() {
  _pic->SetSprite(data->GetItem().Art2D);
  _pic->SetAlpha(data->AvalibleAmount() > 0 ? 1 : kSoldOutAlpha);
  _am->SetText(StockText(*data));
  _price->SetText(PriceText(*data));
  _coinType->SetSprite(CommonFunction::GetCoinTypeSprite(data->GetData().CoinType));
  // The result is not used here; WatchAdvert asks again before it shows an advert.
  if (data->IsAdvert()) ADManager::Inst().CheckRewardIsReady();
}

void ShopItem::CheckClickEvent() {
  TransformUtil::PlayerTweenScale(_pic);
  if (!DataTableManager::IsContainsMarket(data->id)) {
    return UI_Dialog::Inst().ShowDialogue(kUnknownOfferDialogue);
  }
  UI_Common& common = UI_Common::Inst();
  if (data->AvalibleAmount() <= 0) return common.ShowCommonHint(kSoldOutText);
  if (!data->IsAdvert()) {
    return common.batchSelect->Show(*data, Weak(&ShopItem::OnSelectAmountBack, data->id));
  }
  const std::string gift = data->GetItem().GetName() + StockText(*data);
  common.ShowConfirmWindow(Text(kWatchAdvertQuestion, {{"%v", gift}}),
                           Weak(&ShopItem::OnConfirmWatchAD, data->id));
}

bool ShopItem::CheckStillSells(int offer_id) const {
  // An emptied row and a row that now holds another offer both count as sold out.
  const bool sells = !isEmpty && data->id == offer_id;
  if (!sells) UI_Common::Inst().ShowCommonHint(kSoldOutText);
  return sells;
}

void ShopItem::OnSelectAmountBack(int offer_id, int value) {
  Log::Info("OnSelectAmountBack value:{}", value);
  if (!CheckStillSells(offer_id)) return;
  UI_Common& common = UI_Common::Inst();
  const MarketData& offer = data->GetData();
  if (value == 0 || value > data->AvalibleAmount()) {
    return common.ShowCommonHint("[FF0000]Error Amount Invalid : " + std::to_string(value));
  }
  // The product is taken in 64 bits: 50000 units at a price of 50000 make 2500000000, which is
  // more than a 32-bit int can hold.
  if (OwnedCoins(offer.CoinType) < std::int64_t{offer.Price} * value) {
    return common.ShowCommonHint(kCannotAffordText);
  }
  if (offer.CoinType == Coin::kAdvert) {
    return common.ShowCommonHint("[FF0000]Error Type Invalid : Ads");
  }
  common.ShowLoadingFlower(true);
  // The slot itself is bound to the callback, so the answer updates the one that was bought even
  // if the row has been given another since.
  NetworkManager::marketRequest().SendBuyItem(data->index, value,
                                              Keep(&ShopItem::OnBuyItemBack, data));
}

void ShopItem::OnConfirmWatchAD(int offer_id) {
  if (!CheckStillSells(offer_id)) return;
  // An unlocked player skips the advert only after the server has confirmed the flag.
  if (!GameMain::player().IsAdUnLocked()) return WatchAdvert(offer_id);
  Log::Info("AD is unlocked!");
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().SendCheckAdFlag(Keep(&ShopItem::CheckAdFlagBack, offer_id));
}

void ShopItem::CheckAdFlagBack(int offer_id, const WireObject& answer) {
  WireObjectUtil::Hide(Indicator::Busy);
  if (WireObjectUtil::IsSucced(answer)) return Claim(offer_id, MarketRequestHandler::AdFreeInfo());
  Log::Warning("[AD Flag Invalid]");
  // A failed flag check falls back to the ordinary advert, but only while the row still exists.
  // The claim above has no such condition.
  if (!IsDestroyed()) WatchAdvert(offer_id);
}

void ShopItem::WatchAdvert(int offer_id) {
  ADManager& adverts = ADManager::Inst();
  if (!adverts.CheckRewardIsReady()) return UI_Common::Inst().ShowCommonHint(kAdvertNotReadyText);
  // Kept, because the player has earned the gift even if the store closes meanwhile.
  adverts.ShowRewardAD(Keep(&ShopItem::OnWatchADFinishded, offer_id));
}

void ShopItem::OnWatchADFinishded(int offer_id) {
  Claim(offer_id, MarketRequestHandler::WatchedAdInfo());
}

void ShopItem::Claim(int offer_id, const WireObject& ad_info) {
  // The row may have changed during the advert or the flag check; if so, the hint is shown and no
  // request is sent.
  if (!CheckStillSells(offer_id)) return;
  NetworkManager::marketRequest().SendBuyItemByAD(data->index, ad_info,
                                                  Keep(&ShopItem::OnBuyItemBack, data));
}

void ShopItem::OnBuyItemBack(const Slot& slot, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  // The amount granted is the one in the answer, not the one the player asked for. The units sold
  // are likewise overwritten with the server's figure and not added up here.
  const Reward goods{RewardKind::kItem, slot->GetData().Item, answer.GetInt("am")};
  slot->buy = answer.GetInt("buy");
  SoundManager::Inst().PlaySound("money");
  GrantReward(goods, answer, RewardFrom::kShop);
  UI_Store::TakeBalance(answer);
  // Refresh draws whatever slot the row holds now, which after a restock need not be the one just
  // bought.
  if (!IsDestroyed()) Refresh();
}

}  // namespace zv
