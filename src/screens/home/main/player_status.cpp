/*
 * Shows the player's portrait, name, level and experience, and lets the player change the
 * portrait. Show draws everything from the player record, while UpdateExpBar can redraw level and
 * experience alone. A click on the portrait leads through the head list to OnHeadSelect, and the
 * new portrait appears only after the server has accepted it.
 */
#include "screens/home/main/player_status.h"

#include "data/data_table_manager.h"
#include "data/rows/effect_data.h"
#include "data/rows/ids.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/head_list.h"
#include "frame/overlay/ui_common.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "screens/home/detail/player_detail.h"
#include "screens/home/main/ui_main.h"
#include "world/records/heads.h"
#include "world/records/player.h"
#include "world/rules/owned_heads.h"
#include "world/sub_home_panel/sub_home_handler.h"

namespace zv {
namespace {

constexpr int kHeadChangedText = 142;
constexpr int kLevelText = 149;
constexpr int kLowestLevelCap = 99;

}  // namespace

ZV_COMPONENT(PlayerStatus) {
  ZV_LINKS(_pic, _name, _home_lv, _exp, _expSlider, _vip);
  ZV_HANDLERS(ClickHead, ShowPlayerDetail);
}

int PlayerStatus::GetMaxLv() {
  // The table can raise the cap but not lower it below 99: a value of 120 gives 120, and 50 gives
  // 99.
  return std::max(kLowestLevelCap,
                  DataTableManager::GetEffDataData(EffectId::kPictureChange).ParmB);
}

void PlayerStatus::Show() {
  const Player& player = GameMain::player();
  SetActive(true);
  _name->SetText(player.GetName());
  _pic->SetSprite(HeadSprite(player.head_id));
  UpdateExpBar();
  _vip->SetActive(player.IsAdUnLocked());
}

void PlayerStatus::UpdateExpBar() {
  const Player& player = GameMain::player();
  // Below the cap, 30 points out of 120 read "30/120".
  if (player.lv < GetMaxLv()) {
    const int needed = player.GetLevelData().ParmB;
    _exp->SetText(std::to_string(player.exp) + "/" + std::to_string(needed));
    _expSlider->SetValue(Ratio(player.exp, needed));
  } else {
    // At the cap there is no next level to measure against, so the bar is full and the points
    // stand alone.
    _exp->SetText("(Max)" + std::to_string(player.exp));
    _expSlider->SetValue(1);
  }
  _home_lv->SetText(Text(kLevelText) + " " + std::to_string(player.lv));
}

void PlayerStatus::ShowPlayerDetail() {
  UI_Main::Inst().playerDetail->Show();
}

void PlayerStatus::ClickHead(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  // The sub-home panel is closed before the head list comes up.
  UI_Main::Inst().subHomeHandler->Close();
  // The list is opened from a callback, because ShowHeadList reads GameMain's _headList.
  WithHeadList(Weak(&PlayerStatus::ShowHeadList));
}

void PlayerStatus::ShowHeadList() {
  UI_Common::Inst().headList->Show(GameMain::Inst()._headList, Weak(&PlayerStatus::OnHeadSelect));
}

void PlayerStatus::OnHeadSelect(int head_id) {
  Log::Info("OnHeadSelect {}", head_id);
  // Choosing the present portrait costs no request and shows no hint.
  if (head_id == GameMain::player().head_id) return Log::Info("The head does not change");
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::mainRequestHandler().SendChangeHead(head_id,
                                                      Keep(&PlayerStatus::OnChangeHeadBack));
}

void PlayerStatus::OnChangeHeadBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  // Taken from the answer and not from the choice, so the record and the portrait match what the
  // server reports.
  GameMain::player().head_id = answer.GetInt("head_id");
  _pic->SetSprite(HeadSprite(GameMain::player().head_id));
  UI_Common::Inst().ShowFloatHint(kHeadChangedText);
}

}  // namespace zv
