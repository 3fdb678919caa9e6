/*
 * Lists the achievements, with those ready to be claimed on top, and shows what share of them is
 * complete. Show fills the rows first, and both the culling and the rate then work from those
 * rows. CheckAchives stands apart from the list: it announces a goal that has just become
 * claimable, and shares just the IsClaimable test with Show.
 */
#include "screens/social/goals/ui_achive.h"

#include <algorithm>

#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/overlay/cup_hint.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/goals/achive_item.h"
#include "world/adverts/ad_manager.h"
#include "world/records/achive_unit.h"

namespace zv {
namespace {

constexpr int kRateText = 184;
constexpr float kRowReach = 0.1f;
constexpr float kCullDistance = 2;

bool IsClaimable(const EffectData* goal) {
  const AchiveUnit& record = GameMain::achiveUnit();
  return record.CheckAchiveCompelete(*goal) && !record.IsRewardReceived(goal->ID);
}

}  // namespace

ZV_COMPONENT(UI_Achive) {
  schema.Extends<UIScreen>();
  ZV_LINKS(_grid, _title, _rate, _rateBar, _scrollView, _back, _items);
  ZV_HANDLERS(OnclickPanel, OnDragPanel);
}

// Announces at most one goal per call. If two in the group are due, the second waits for the next
// call.
void UI_Achive::CheckAchives(int measure) {
  IdList& announced = GameMain::Inst()._achiveBoardcasts;
  for (const EffectData* goal : DataTableManager::GetAchiveGroup(measure)) {
    if (announced.Contains(goal->ID) || !IsClaimable(goal)) continue;
    // Noted so that the next call passes over this goal, even while its reward is still unclaimed.
    announced.push_back(goal->ID);
    UI_Common::Inst().cupHint->Show(AchiveItem::ParseTitle(*goal), goal->ParmC);
    SoundManager::Inst().PlaySound("s_clear");
    GameMain::SaveAll();
    return;
  }
}

void UI_Achive::Show() {
  SetActive(true);
  UI_Main::Inst().SetActive(false);

  auto goals = DataTableManager::GetEffectGroup(EffectGroup::kAchievements);
  // Being stable, this keeps the given order within both groups: of goals 1, 2, 3, 4 with just 3
  // claimable, the list shows 3, 1, 2, 4.
  std::stable_partition(goals.begin(), goals.end(), IsClaimable);
  CommonFunction::FillRows(_items, _grid, goals,
                           [](AchiveItem& row, const EffectData* goal) { row.Init(*goal); });
  _grid->Reposition();
  _scrollView->ResetPosition();
  // No drag has happened yet, so the first culling is started here, after the rows have their
  // places.
  OnDragPanel();
  // Has to follow FillRows, because the count reads the compeleteFlag that Init sets in each row.
  ShowRate(goals.size());

  ADManager::Inst().StartShowBanner();
  ADManager::Inst().ActiveTheBanner(true);
}

void UI_Achive::ShowRate(int goal_count) {
  const float done = std::ranges::count(_items, true, &AchiveItem::compeleteFlag);
  // Goals already claimed count as well, since compeleteFlag ignores the claim. With 10 of 40
  // complete, the rate is 1/40 times 10, or 0.25.
  const float rate = Ratio(1, goal_count) * done;
  _rate->SetText(Text(kRateText) + " " + FormatPercent(rate));
  _rateBar->SetValue(rate);
}

void UI_Achive::Close() {
  ADManager::Inst().ActiveTheBanner(false);
  UI_Main::Inst().Show();
  DestroySelf();
}

void UI_Achive::OnclickPanel() {
  AchiveItem* row = FirstHit(_items, Axis::Y, kRowReach);
  if (!row) return;
  TransformUtil::PlayerTweenScale(row);
  row->CheckEvent();
}

void UI_Achive::OnDragPanel() {
  // A row that was never filled has no effectData and fails this test.
  CullRows(_items, _back, kCullDistance,
           [](const AchiveItem& row) { return row.effectData != nullptr; });
}

}  // namespace zv
