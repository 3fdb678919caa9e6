/*
 * Shows one trade of the exchange and carries it out. Init fills both sides of the row and keeps
 * the words for them, which CheckEvent puts into its question. The offer then travels as a shared
 * pointer through ConfirmExChange and OnGoExchangeBack, because the row may be refilled at any
 * point in between. Once the server accepts, the offer is marked, reward and cost are booked, and
 * the shop manager is told to refresh.
 */
#include "screens/social/store/exchange_item.h"

#include "data/asset_manager.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/common_item_hint.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/social/store/exchange_shop_manager.h"
#include "screens/social/store/ui_store.h"
#include "world/rules/currencies.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

constexpr int kSoldOutText = 137;
constexpr int kTradeQuestion = 283;
constexpr int kNotEnoughText = 284;
constexpr int kAboutCreatureText = 285;
constexpr int kAboutHeadText = 286;

constexpr char kCreaturePicture[] = "nubi";
constexpr char kHeadPicture[] = "head";
constexpr Color kCanPayColor{0, 1, 0, 1};

// ClickItem has only the node's name to tell what was tapped, so the two must agree: item 1204 is
// named "1204" and read back as that number.
std::string PictureName(const Reward& reward) {
  if (reward.IsItem()) return std::to_string(reward.id);
  return reward.IsCreature() ? kCreaturePicture : kHeadPicture;
}

// Shows one side of the trade, and gives the words for it.
std::string ShowGoods(const Reward& goods, Sprite& picture, Label& name, Label& amount) {
  const AssetManager& assets = AssetManager::Inst();
  // Set on every call, since a refilled row may go from an item to a creature or back.
  picture.SetAtlas(goods.IsItem() ? assets._itemAtlas : assets._nubiGroup1);
  picture.SetSprite(goods.GetSprite());
  picture.GetNode().SetName(PictureName(goods));
  name.SetText(goods.GetName());
  amount.SetText(AmountText(goods.amount));
  // An item called Gem with an amount of 5 gives "Gem x5"; a creature or head gives its name
  // alone.
  return goods.IsItem() ? name.Text() + " x" + std::to_string(goods.amount) : name.Text();
}

}  // namespace

ZV_COMPONENT(ExchangeItem) {
  ZV_LINKS(_item, _item_am, _item_name, _cost_item, _cost_item_am, _cost_item_name);
  ZV_LINKS(_headFrame, _soldOut, _arrow1);
  ZV_HANDLERS(ClickItem);
}

void ExchangeItem::Init(const Offer& data) {
  exchange_data = data;
  const MarketData& terms = data->GetData();
  const Reward reward = Reward::FromOffer(terms);
  // A reward of another kind hides the row, and the early return leaves its pictures and words as
  // they were. ConfirmExChange turns hidden rows away.
  SetActive(reward.IsItem() || reward.IsCreature() || reward.IsHead());
  if (!IsActive()) return Log::Warning("UnKnow CoinType:{}", terms.CoinType);

  // The price is always an item: `Rate` is its id and `Price` its amount.
  const Reward cost{RewardKind::kItem, terms.Rate, terms.Price};
  _to = ShowGoods(reward, *_item, *_item_name, *_item_am);
  _from = ShowGoods(cost, *_cost_item, *_cost_item_name, *_cost_item_am);
  _headFrame->SetActive(reward.IsHead());
  ShowAvailability();
}

bool ExchangeItem::hasItem() const {
  const MarketData& terms = exchange_data->GetData();
  return OwnedItems(terms.Rate) >= terms.Price;
}

void ExchangeItem::ShowAvailability() {
  _arrow1->SetColor(hasItem() ? kCanPayColor : kGrey);
  _soldOut->SetActive(exchange_data->IsSoldOut());
}

void ExchangeItem::CheckEvent() {
  UI_Common& common = UI_Common::Inst();
  // Comes first, because hasItem needs the market row.
  if (!DataTableManager::IsContainsMarket(exchange_data->market_id)) {
    return common.ShowCommonHint(Yellow("Data Lost\nYou Need To Update Data"));
  }
  if (exchange_data->IsSoldOut()) return common.ShowSideHint(Text(kSoldOutText));
  if (!hasItem()) return common.ShowCommonHint(kNotEnoughText);
  common.ShowConfirmWindow(Text(kTradeQuestion, {{"%a", _from}, {"%b", _to}}),
                           Weak(&ExchangeItem::ConfirmExChange, exchange_data));
}

void ExchangeItem::ConfirmExChange(const Offer& offer) {
  // The row may have been hidden or refilled while the question was up: if the player agreed to 7
  // and the row now holds 9, nothing is sent. A new object with the same market id passes, and the
  // request then uses the id the row holds now.
  if (!IsActive() || offer->market_id != exchange_data->market_id) {
    return UI_Common::Inst().ShowSideHint(Text(kSoldOutText));
  }
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().GoExchange(exchange_data->id,
                                             Keep(&ExchangeItem::OnGoExchangeBack, exchange_data));
}

void ExchangeItem::OnGoExchangeBack(const Offer& offer, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  // Marks the shared offer, not the row, so whoever else holds it sees it as sold out too.
  offer->state = ExchangeStruct::kSoldOut;
  SoundManager::Inst().PlaySound("money");
  GrantReward(Reward::FromOffer(offer->GetData()), answer, RewardFrom::kExchange);
  GameMain::Inst().AddItem(answer.GetObject("cost_iu"));
  UI_Store::TakeBalance(answer);
  // Everything above must happen even if the row is gone; only the refresh needs the store to be
  // there.
  if (!IsDestroyed()) UI_Store::Inst().exchangeShopManager->RefreshOffers();
}

void ExchangeItem::ClickItem(Node& button) {
  const std::string& name = button.Name();
  if (name != kCreaturePicture && name != kHeadPicture) {
    // std::stoi throws on a name that is no number, so a picture must have been named by ShowGoods
    // before it can be tapped.
    return UI_Common::Inst().commonItemHint->Show(DataTableManager::GetItemData(std::stoi(name)));
  }
  TransformUtil::PlayerTweenScale(button);
  UI_Store::Inst().exchangeShopManager->SetDia(
      Text(name == kCreaturePicture ? kAboutCreatureText : kAboutHeadText));
}

}  // namespace zv
