/*
 * Asks the server for the day's tasks and fills a grid of rows with the answer, with the home
 * hidden meanwhile. Show sends the request and keeps the grid hidden until OnGetDailyBack has
 * filled it; Close brings back the home and its focus. A refused answer closes the screen.
 */
#include "screens/social/goals/ui_daily.h"

#include "frame/common_function.h"
#include "frame/hit_test.h"
#include "frame/home_focus.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/goals/daily_item.h"

namespace zv {
namespace {

constexpr float kRowReach = 0.1f;

}  // namespace

ZV_COMPONENT(UI_Daily) {
  schema.Extends<UIScreen>();
  ZV_LINKS(_title, _grid, _items);
  ZV_HANDLERS(ClickPanel);
}

void UI_Daily::Check() {
  NetworkManager::marketRequest().SendGetDailyQuest(NetworkManager::EmptyCallBack);
}

void UI_Daily::Show() {
  SetActive(true);
  UI_Main::Inst().SetActive(false);
  HomeFocus::SetFocus(false);
  SoundManager::Inst().PlaySound("bt_snd1");
  _grid->SetActive(false);
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().SendGetDailyQuest(Keep(&UI_Daily::OnGetDailyBack));
}

void UI_Daily::OnGetDailyBack(const WireObject& answer) {
  const bool accepted = WireObjectUtil::Accept(answer);
  Node& daily_red_dot = *UI_Main::Inst()._daily_red_dot;
  // Done before the test for a destroyed screen, because the dot belongs to the home: it goes out
  // even if the player closed the list before the answer came.
  if (accepted) daily_red_dot.SetActive(false);
  if (IsDestroyed()) return;
  // Comes after that test, so a late refusal does not close the screen a second time.
  if (!accepted) return Close();

  CommonFunction::FillRows(
      _items, _grid, answer.GetArray("items"),
      [](DailyItem& row, const WireObject& task) { row.Init(DailyStruct(task)); });
  _grid->SetActive(true);
  _grid->Reposition();
}

void UI_Daily::Close() {
  DestroySelf();
  UI_Main::Inst().SetActive(true);
  HomeFocus::SetFocus(true);
}

void UI_Daily::ClickPanel() {
  DailyItem* row = FirstHit(_items, Axis::Y, kRowReach);
  if (!row) return;
  TransformUtil::PlayerTweenScale(row);
  SoundManager::Inst().PlaySound("s_put");
  row->CheckEvent();
}

}  // namespace zv
