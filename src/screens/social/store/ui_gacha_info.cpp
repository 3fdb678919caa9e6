/*
 * Fills a window with a draw pool's entries and their chances, and lets the player spend earned
 * picks on an entry of choice. Show has to run first: it stores the pool that SendFreeSelect names
 * to the server, and hides the controls that SetFreeSel and SetFreeSelInfo turn on again. A pick
 * runs from ClickFreeSel through a question to ConfirmFreeSel, which shows the rows' select
 * buttons. SendFreeSelect then asks the server, and OnFreeSelectBack grants the reward and closes
 * the window.
 */
#include "screens/social/store/ui_gacha_info.h"

#include "data/data_table_manager.h"
#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/hit_test.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "screens/social/store/gacha_info_item.h"
#include "screens/social/store/gacha_manager.h"
#include "screens/social/store/ui_store.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

constexpr int kConfirmText = 127;
constexpr int kDrawsText = 197;
constexpr int kPicksText = 298;
constexpr int kStartPickingQuestion = 300;
constexpr int kNoPicksText = 301;
constexpr float kRowReach = 0.07f;

}  // namespace

ZV_COMPONENT(UI_GachaInfo) {
  ZV_LINKS(_grid, _panel, _gachaTimes, _title, _gachaPic, _item);
  ZV_LINKS(_free_sel, _free_sel_count, _free_sel_info);
  ZV_HANDLERS(ClickPanel, ClickFreeSel, Close);
}

void UI_GachaInfo::Show(const MarketData& info, std::vector<const MarketData*> list) {
  marketData = &info;
  Show();

  // Lowest rate first, so the rarest entries head the list. The stable sort keeps entries of equal
  // rate in the order they came in, and works on the method's own copy of the list.
  std::ranges::stable_sort(list, {}, &MarketData::Rate);
  std::int64_t total_weight = 0;
  for (const MarketData* entry : list) total_weight += entry->Rate;
  // Rates are weights that need not add up to 100. With weights 1, 4 and 15 the total is 20, one
  // unit is worth 5, and the rows stand for 5, 20 and 75 percent.
  const float percent_per_weight = Ratio(100, total_weight);
  CommonFunction::FillRows(_item, _grid, list, [&](GachaInfoItem& row, const MarketData* entry) {
    row.Init(*entry);
    row.SetRate(FormatFixed(percent_per_weight * entry->Rate) + "%");
  });
  _grid->Reposition();
  _panel->ResetPosition();

  _free_sel->SetActive(false);
  _free_sel_info->SetActive(false);
  IsInFreeSel = false;
}

void UI_GachaInfo::SetGachaTimes(int value) {
  _gachaTimes->SetText(Text(kDrawsText, {{"%a", value}}));
}

void UI_GachaInfo::SetGachaPic(std::string_view spritename) {
  _gachaPic->SetSprite(spritename);
}

void UI_GachaInfo::SetFreeSel(int amount) {
  remaning = amount;
  _free_sel->SetActive(true);
  _free_sel_count->SetText(Text(kPicksText) + std::to_string(amount));
}

void UI_GachaInfo::SetFreeSelInfo(std::string_view value) {
  _free_sel_info->SetActive(true);
  _free_sel_info->SetText(value);
}

void UI_GachaInfo::ClickPanel() {
  if (GachaInfoItem* row = FirstHit(_item, Axis::Y, kRowReach)) row->CheckEvent();
}

void UI_GachaInfo::ClickFreeSel(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  // A click during picking leaves the mode at once, without a question and whatever the count is.
  if (IsInFreeSel) return CancelFreeSel();
  if (!CheckPicksLeft()) return;
  UI_Common::Inst().ShowAskWindow(Text(kStartPickingQuestion, {{"%a", remaning}}),
                                  Text(kConfirmText), Weak(&UI_GachaInfo::ConfirmFreeSel));
}

void UI_GachaInfo::SwitchFreeSel(bool on) {
  SoundManager::Inst().PlaySound("bt_snd1");
  IsInFreeSel = on;
  for (GachaInfoItem* row : _item) row->ActiveSelBt(on);
}

bool UI_GachaInfo::CheckPicksLeft() const {
  if (remaning <= 0) UI_Common::Inst().ShowCommonHint(kNoPicksText);
  return remaning > 0;
}

void UI_GachaInfo::SendFreeSelect(int sel_id) {
  if (!CheckPicksLeft()) return;
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::gachaRequest().SendGachaFreeSelect(marketData->ID, sel_id,
                                                     Keep(&UI_GachaInfo::OnFreeSelectBack));
}

void UI_GachaInfo::OnFreeSelectBack(const WireObject& answer) {
  // Picking ends before the answer is judged, so a refusal leaves the window open with its select
  // buttons off.
  CancelFreeSel();
  if (!WireObjectUtil::Accept(answer)) return;
  const MarketData& entry = DataTableManager::GetMarketData(answer.GetInt("selectDataID"));
  GrantReward(Reward::FromPoolEntry(entry), answer, RewardFrom::kFreePick);
  // The reward is granted even if the store has gone by now; only the counter on its page needs a
  // live store.
  if (UI_Store* store = UI_Store::FindInst()) {
    store->gachaManager->RefreshGachaConterData(answer.GetObject("gacha_counter"));
  }
  Close();
}

}  // namespace zv
