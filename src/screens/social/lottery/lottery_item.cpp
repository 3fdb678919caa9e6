/*
 * Takes one cell of the board from closed to opened. CheckEvent asks the player to confirm,
 * ConfirmLottery checks the balance and sends the cell's index, and GoLotteryBack books the price
 * and the prize before it opens the cell, starts the reveal and reports to the board. The two
 * forms of Init set the look of each state.
 */
#include "screens/social/lottery/lottery_item.h"

#include "data/rows/market_data.h"
#include "frame/format.h"
#include "frame/overlay/ui_common.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/sprite.h"
#include "screens/social/lottery/prizes.h"
#include "screens/social/lottery/ui_lottery.h"
#include "screens/social/lottery/ui_lottery_ani.h"
#include "screens/social/reward_picture.h"
#include "world/rules/currencies.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

constexpr int kDrawQuestion = 395;
constexpr int kNotEnoughText = 396;

Reward PriceOfDraw() {
  const MarketData& pool = UI_Lottery::poolDef();
  return {.id = pool.CoinType, .amount = pool.Price};
}

}  // namespace

ZV_COMPONENT(LotteryItem) {
  ZV_LINKS(_base, _stickerGrop, _sticker, _item, _nubi, _fx);
}

void LotteryItem::Init(const std::string& base_name) {
  SetOpened(false);
  _base->SetSprite(base_name);
  _item->SetActive(false);
  _nubi->SetActive(false);
  // Cleared first, since SetFXActive reads it.
  isFxShow = false;
  SetFXActive(false);
}

void LotteryItem::Init(const LotteryUnit& lu) {
  const MarketData& prize = lu.GetData();
  SetOpened(true);
  ShowRewardPicture(Reward::FromOffer(prize), *_item, *_nubi);
  _sticker->SetSprite(StickerOf(prize.Rate, UI_Lottery::sitck_name));
  // Has to be set before SetFXActive, which shows the sparkle only when this is true as well.
  isFxShow = IsTopPrize(prize);
  SetFXActive(true);
}

void LotteryItem::SetOpened(bool opened) {
  isOpened = opened;
  _base->SetActive(!opened);
  _stickerGrop->SetActive(opened);
}

void LotteryItem::CheckEvent() {
  if (isOpened) return;
  const Reward price = PriceOfDraw();
  // The question is asked whatever the balance is, and shows the price next to what the player
  // owns. Whether that is enough is tested on confirming.
  UI_Common::Inst().ShowConfirmWindow(
      Text(kDrawQuestion, {{"%a", price.GetNameAndAmount()}, {"%b", OwnedItems(price.id)}}),
      Weak(&LotteryItem::ConfirmLottery));
}

bool LotteryItem::CheckCostAvailible() {
  const Reward price = PriceOfDraw();
  // Owning exactly the price is enough.
  return OwnedItems(price.id) >= price.amount;
}

void LotteryItem::ConfirmLottery() {
  Log::Info("-----ConfirmLottery----");
  if (!CheckCostAvailible()) return UI_Common::Inst().ShowCommonHint(kNotEnoughText);
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().GoLottery(index, Keep(&LotteryItem::GoLotteryBack));
}

void LotteryItem::GoLotteryBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  const LotteryUnit unit(answer.GetObject("res_lu"));
  TakeCurrencies(answer);
  // First, because the prize may be the very stack that paid, with its new total.
  const Reward price = PriceOfDraw();
  SpendItem(price.id, price.amount);
  GrantReward(Reward::FromOffer(unit.GetData()), answer, RewardFrom::kLotteryDraw);
  // The price and the prize are booked by now, so a cell that went away while waiting loses
  // nothing but the display.
  if (IsDestroyed()) return;

  UI_LotteryAni::Inst().Show(unit.GetData());
  Init(unit);
  UI_Lottery::Inst().AddOpendStick(unit);
}

}  // namespace zv
