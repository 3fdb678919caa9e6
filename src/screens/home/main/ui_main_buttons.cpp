/*
 * Answers the buttons of the home screen, mostly with a short tween and a call to the screen or
 * panel concerned. The function menu and the sub-home panel are kept apart from a selected
 * creature: opening either clears the selection, and Select closes both. Pressing the menu button
 * also closes the sub-home panel.
 */
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "screens/home/main/function_menu.h"
#include "screens/home/main/scene_item_manager.h"
#include "screens/home/main/slide_switch.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/goals/ui_daily.h"
#include "screens/social/lottery/ui_lottery.h"
#include "screens/social/mail/ui_mail.h"
#include "screens/social/settings/ui_setting.h"
#include "world/sub_home_panel/sub_home_handler.h"

namespace zv {
namespace {

constexpr int kExitQuestion = 245;
constexpr float kExitSeconds = 0.5f;

}  // namespace

bool UI_Main::IsMenuPanelOpen() const {
  return functionMenu->IsOpen();
}

// Works as a toggle. The button may be null for a call from code, and then only the tween is left
// out.
void UI_Main::ClickMenuBt(Node* button) {
  SoundManager::Inst().PlaySound("bt_snd1");
  if (button) TransformUtil::PlayerTweenScale(button);
  subHomeHandler->Close();
  if (IsMenuPanelOpen()) return functionMenu->Close();
  ClearSelection();  // See Select.
  functionMenu->Open();
}

void UI_Main::ClickSubHomeBt() {
  if (subHomeHandler->IsShow()) {
    subHomeHandler->Close();
  } else {
    subHomeHandler->Show();
    ClearSelection();
  }
  SoundManager::Inst().PlaySound("bt_snd1");
}

void UI_Main::ClickSetting(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  UI_Setting::Inst().Show();
}

void UI_Main::ClickChat(Node& button) {
  TransformUtil::PlayerTweenScale(button);
}

void UI_Main::ClickDaily(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  UI_Daily::Inst().Show();
}

void UI_Main::ClickMailBt(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  UI_Mail::Inst().Show();
  // Opening the mail counts as seeing it, so the dot goes out without waiting for the server.
  _mail_red_dot->SetActive(false);
}

void UI_Main::ClickLotteryBt() {
  UI_Lottery::Inst().Show();
}

void UI_Main::ClickPageBt(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  SoundManager::Inst().PlaySound("close");
  sceneItemManager->ChangePage();
}

void UI_Main::ClickEnableSlide(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  // The new mode comes back already saved, so the switch only has to show it.
  SetSlideSwitch(AdvanceSlideMode());
}

void UI_Main::ClickClose(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  UI_Common::Inst().ShowConfirmWindow(Text(kExitQuestion),
                                      [] { GameMain::DisconnectAndQuit(kExitSeconds); });
}

}  // namespace zv
