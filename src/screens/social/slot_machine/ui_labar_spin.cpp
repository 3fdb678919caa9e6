/*
 * Takes a spin from the tap to the prize. One button both starts and stops: ClickSpan goes by
 * `spin_index`, which is 0 when no reel turns and otherwise names the reel to stop next. After the
 * question, ConfirmSpin sends the request and GetSpinResult books cost and prize before StartReels
 * sets the reels going. Each further tap stops one reel, and EndSpin releases `spin_lock`, at once
 * after a loss but only after the effects when something was won.
 */
#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "frame/overlay/get_item_hint.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/scene/task.h"
#include "screens/social/slot_machine/labar_item.h"
#include "screens/social/slot_machine/ui_labar.h"
#include "world/rules/currencies.h"

namespace zv {
namespace {

constexpr int kNotEnoughText = 133;
constexpr int kSpinQuestion = 360;
constexpr int kNoLuckText = 366;

constexpr float kBetweenEffects = 0.2f;
constexpr float kAfterLastEffect = 0.3f;

}  // namespace

void UI_LaBar::ClickSpan(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  if (spin_index != 0) return StopNextReel();
  // While the prize effects play, the index is already 0 but the lock still holds, so taps do
  // nothing.
  if (!spin_lock) AskToSpin();
}

void UI_LaBar::AskToSpin() {
  const ItemData& coin = DataTableManager::GetItemData(curLabarUnit->GetMarketData().CoinType);
  UI_Common::Inst().ShowConfirmWindow(
      Text(kSpinQuestion, {{"%a", coin.GetName()}, {"%b", curLabarUnit->GetCostValue()}}),
      Weak(&UI_LaBar::ConfirmSpin), Weak(&UI_LaBar::CancelSpin));
}

// Either answer to the question has handed the focus back to the home.
void UI_LaBar::CancelSpin() {
  HomeFocus::SetFocus(false);
}

void UI_LaBar::ConfirmSpin() {
  HomeFocus::SetFocus(false);
  if (!curLabarUnit->CheckCostPass()) return UI_Common::Inst().ShowCommonHint(kNotEnoughText);
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().SendStartLabar(curLabarUnit->market_id,
                                                 Keep(&UI_LaBar::GetSpinResult, curLabarUnit));
}

void UI_LaBar::GetSpinResult(const Machine& unit, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  const MarketData& result = DataTableManager::GetMarketData(answer.GetInt("labar_res"));
  const int daily_count = answer.GetInt("daily_count");
  // Both values are taken before the booking changes the stock. With 30 coins and a cost of 10,
  // `left` is 20 even if the prize is more of the same coin.
  const int cost = unit->GetCostValue();
  const int left = unit->GetCurrentCostAmount() - cost;

  SpendItem(unit->GetMarketData().CoinType, cost);
  // A result row without an item is a loss. The null pointer left here is what StartReels and
  // StopNextReel later go by.
  result_item = result.Item != 0 ? GameMain::Inst().AddItem(answer.GetObject("res_iu")) : nullptr;
  TakeCurrencies(answer);
  if (IsDestroyed()) return;

  // Until the reels stand, the texts show this spin as paid and give nothing of its outcome away.
  SetPool(unit);
  ShowOwned(left);
  // Set after SetPool has written the texts, so the new count and the next price appear only when
  // EndSpin refreshes them.
  unit->daily_count = daily_count;
  StartReels(result);
}

void UI_LaBar::StartReels(const MarketData& result) {
  spin_lock = true;
  SoundManager::Inst().PlaySound("money");
  // A win puts the same row on every reel. A loss with an empty pool leaves the group empty, which
  // StopNextReel allows for.
  result_group =
      result_item ? Symbols(_slots.size(), &result) : LosingSymbols(demoGroup, Engine::GetRandom());
  for (LaBarItem* reel : _slots) reel->StartRan();
  SetSpinIndex(1);
}

void UI_LaBar::StopNextReel() {
  SoundManager::Inst().PlaySound("s_put");
  LaBarItem& reel = *_slots[spin_index - 1];
  reel.Stop();
  reel.SetLight(true);
  // The order matters: Stop ends the reshuffling, RanItems fills all positions, and only then can
  // the result go on the pay line without being overwritten.
  reel.RanItems();
  if (!result_group.empty()) reel.SetItem(LaBarItem::kPayLine, *result_group[spin_index - 1]);
  if (spin_index < std::ssize(_slots)) return SetSpinIndex(spin_index + 1);

  SetSpinIndex(0);
  // After a win the group holds one row throughout, so its first entry stands for all.
  if (result_item) return StartTask(PlayLabarMotion(result_group.front()));
  UI_Common::Inst().ShowSideHint(Text(kNoLuckText));
  EndSpin();
}

void UI_LaBar::SetSpinIndex(int index) {
  spin_index = index;
  _stopFace->SetActive(index != 0);
}

Task UI_LaBar::PlayLabarMotion(const MarketData* result) {
  for (Node* effect : _fx) {
    effect->SetActive(true);
    SoundManager::Inst().PlaySound("UI014");
    // Three effects wait 0.2, 0.2 and 0.3 seconds, so the prize appears after 0.7.
    const float pause = effect == _fx.back() ? kAfterLastEffect : kBetweenEffects;
    co_await Seconds{pause};
  }
  SoundManager::Inst().PlaySound("s_clear");
  UI_Common::Inst().getItemHint->Show(*result_item, result->Amount);
  EndSpin();
}

// SetPool would reshuffle the reels, so only the texts are renewed, now with the prize included.
void UI_LaBar::EndSpin() {
  spin_lock = false;
  ReUpdatePool(*curLabarUnit);
}

}  // namespace zv
