/*
 * Fills the prize shop from the server's list and carries out purchases. A tap on buy first asks
 * the player; the confirmation then checks the offer's state and the player's stock before a
 * request goes out. The answer books the reward and the payment before it looks at whether the row
 * still exists. Only then is the offer marked as sold and the coin count redrawn.
 */
#include "screens/social/slot_machine/labar_shop.h"

#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/common_item_hint.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/social/reward_picture.h"
#include "screens/social/slot_machine/ui_labar.h"
#include "world/rules/currencies.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

constexpr int kNotEnoughText = 133;
constexpr int kSoldOutText = 137;
constexpr int kAboutCreatureText = 285;
constexpr int kAboutHeadText = 286;
constexpr int kBuyQuestion = 368;

constexpr int kSoldOut = 1;

}  // namespace

LabarExchangeItem::LabarExchangeItem(const WireObject& data)
    : market_id(data.GetInt("market_id")), state(data.GetInt("state")) {}

ZV_COMPONENT(LabarShopItem) {
  ZV_LINKS(_nubi, _item, _am, _needItem, _needAm, _soldout);
  ZV_HANDLERS(OnClickItem, OnClickBuy);
}

// It costs `Price` of the item `Rate`.
const MarketData& LabarShopItem::cacheData() const {
  // Reads through the optional, so Init must have run before any handler gets here.
  return DataTableManager::GetMarketData(cacheLabarData->market_id);
}

void LabarShopItem::Init(LabarExchangeItem entry) {
  cacheLabarData = entry;
  const MarketData& offer = cacheData();
  const Reward reward = Reward::FromOffer(offer);
  ShowRewardPicture(reward, *_item, *_nubi);
  // Only items show an amount; for other rewards the label is emptied, since the row may have held
  // an item before.
  _am->SetText(reward.IsItem() ? std::to_string(reward.amount) : "");
  _needItem->SetSprite(DataTableManager::GetItemData(offer.Rate).Art2D);
  _needAm->SetText("x" + std::to_string(offer.Price));
  _soldout->SetActive(entry.IsSoldOut());
}

void LabarShopItem::OnClickItem(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  const Reward reward = Reward::FromOffer(cacheData());
  UI_Common& common = UI_Common::Inst();
  if (reward.IsItem()) common.commonItemHint->Show(DataTableManager::GetItemData(reward.id));
  if (reward.IsCreature()) common.ShowSideHint(Text(kAboutCreatureText));
  if (reward.IsHead()) common.ShowSideHint(Text(kAboutHeadText));
}

void LabarShopItem::OnClickBuy(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  const MarketData& offer = cacheData();
  const Reward price{.id = offer.Rate, .amount = offer.Price};
  UI_Common::Inst().ShowConfirmWindow(
      Text(kBuyQuestion, {{"%a", Reward::FromOffer(offer).GetName()},
                          {"%b", price.GetNameAndAmount()},
                          {"%c", OwnedItems(price.id)}}),
      Weak(&LabarShopItem::ConfirmBuy));
}

void LabarShopItem::ConfirmBuy() {
  UI_Common& common = UI_Common::Inst();
  const MarketData& offer = cacheData();
  // Both conditions are tested on confirmation, not when the question is asked. Owning exactly the
  // price is enough: at a price of 5, a stock of 5 passes and 4 does not.
  if (cacheLabarData->IsSoldOut()) return common.ShowCommonHint(Yellow(Text(kSoldOutText)));
  if (OwnedItems(offer.Rate) < offer.Price) return common.ShowCommonHint(kNotEnoughText);
  common.ShowLoadingFlower(true);
  NetworkManager::marketRequest().SendBuyLabarShops(
      cacheLabarData->market_id, Keep(&LabarShopItem::OnBuyLabarMarketBack, *cacheLabarData));
}

// `entry` is the offer that was asked for. It comes with the callback because Show may have
// refilled this row with another offer by the time the answer arrives.
void LabarShopItem::OnBuyLabarMarketBack(LabarExchangeItem entry, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  SoundManager::Inst().PlaySound("money");
  const MarketData& offer = DataTableManager::GetMarketData(entry.market_id);
  GrantReward(Reward::FromOffer(offer), answer, RewardFrom::kPrizeShop);
  GameMain::Inst().AddItem(answer.GetObject("cost_iu"));
  TakeCurrencies(answer);
  // The purchase has been booked by now, as it must be even if the screen was closed meanwhile.
  // From here on the widgets are touched.
  if (IsDestroyed()) return;

  entry.state = kSoldOut;
  // A row that now holds another offer is left alone: if 11 was bought and the row shows 12, 12
  // must not appear as sold.
  if (cacheLabarData->market_id == entry.market_id) Init(entry);
  UI_LaBar::Inst().labarShop->UpdatePoo();
}

ZV_COMPONENT(LabarShop) {
  ZV_LINKS(_grid, _items, _title, _poo, _pootras);
  ZV_HANDLERS(Close);
}

void LabarShop::Show(const WireObject& answer) {
  const WireArray& objects = answer.GetArray("items");
  // The range constructor builds each entry directly from its wire object, so the explicit
  // constructor of LabarExchangeItem is enough.
  const std::vector<LabarExchangeItem> entries(objects.begin(), objects.end());
  SetActive(true);
  CommonFunction::FillRows(_items, _grid, entries, &LabarShopItem::Init);
  _grid->Reposition();
  UpdatePoo();
}

void LabarShop::UpdatePoo() {
  // Reads the stock anew, so after a purchase this has to follow the booking of the cost. It
  // counts the slot coin alone, while a row's price is in the item that its Rate names.
  _poo->SetText("x" + std::to_string(OwnedItems(ItemId::kSlotCoin)));
  TransformUtil::PlayerTweenScale(_pootras);
}

void LabarShop::Close() {
  SetActive(false);
  SoundManager::Inst().PlaySound("poo01");
}

}  // namespace zv
