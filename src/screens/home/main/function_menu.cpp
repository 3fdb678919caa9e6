/*
 * Runs the home's menu, which leads to the bag, ranking, book, store and achievements. ClickMenu
 * turns a button's name into an entry and either opens the screen at once or sends a request whose
 * answer opens it. The ranking also asks the player first. Where the home makes way for a screen
 * that needs an answer, it does so only after that answer is accepted, so a refusal leaves the
 * player at home.
 */
#include "screens/home/main/function_menu.h"

#include <array>

#include "data/rows/ids.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/base/parse.h"
#include "platform/templates/schema.h"
#include "platform/widgets/tween.h"
#include "screens/creatures/book/ui_zovevuva.h"
#include "screens/creatures/items/ui_item.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/goals/ui_achive.h"
#include "screens/social/rank/ui_rank.h"
#include "screens/social/store/ui_store.h"
#include "world/missions/mission_manager.h"
#include "world/records/achive_unit.h"
#include "world/records/player.h"

namespace zv {
namespace {

// Text numbers in button order. A seventh button would make the at() in Awake throw.
constexpr std::array fun_str{128, 129, 130, 131, 178, 178};
constexpr int kRankingQuestion = 431;
constexpr float kFadeStep = 0.02f;

}  // namespace

ZV_COMPONENT(FunctionMenu) {
  ZV_LINKS(_menuPanel, _menuGrid);
  ZV_HANDLERS(ClickMenu);
}

void FunctionMenu::Awake() {
  _menus = TransformUtil::FindChildComponents<TweenAlpha>(_menuGrid);
  for (std::size_t i = 0; i < _menus.size(); ++i) {
    // Staggers the fade: the first button starts at once, the fourth after 0.06 seconds.
    _menus[i]->delay = kFadeStep * static_cast<float>(i);
    TransformUtil::SetLabelText(_menus[i]->GetNode().At("text"), fun_str.at(i));
  }
  Close();
}

// The buttons fade in whenever they are shown.
void FunctionMenu::Open() {
  _menuPanel->SetActive(true);
}

void FunctionMenu::ClickMenu(Node& button) {
  SoundManager::Inst().PlaySound("bt_snd1");
  TransformUtil::PlayerTweenScale(button);
  Log::Info("{}", button.Name());
  // A name that is no number becomes -1, which matches no entry, so the click ends without opening
  // anything.
  switch (ParseNumber<int>(button.Name()).value_or(-1)) {
    case kBag:
      return UI_Item::Inst().Show();
    case kRanking:
      return AskForRanking();
    case kBook:
      // The book needs no request, so the home can hide right away.
      UI_Main::Inst().SetActive(false);
      return UI_ZoveVuva::Inst().Show();
    case kStore:
      return RequestStore();
    case kAchievements:
      return RequestAchievements();
  }
}

void FunctionMenu::AskForRanking() {
  // A player without a chosen name is sent to the naming mission instead, unless that mission is
  // already done. The ranking then has to be clicked again.
  if (!MissionManager::IsDone(MissionId::kFirstName) && !GameMain::player().HasChosenName()) {
    return MissionManager::Inst().ExcuteMission(MissionId::kFirstName);
  }
  UI_Common::Inst().ShowConfirmWindow(Text(kRankingQuestion), Weak(&FunctionMenu::RequestRanking));
}

void FunctionMenu::RequestRanking() {
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::mainRequestHandler().SendGetRankInfo(EffectId::kFirstRanking,
                                                       Keep(&FunctionMenu::OnRankingBack));
}

void FunctionMenu::OnRankingBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  UI_Main::Inst().SetActive(false);
  UI_Rank::Inst().Show(answer);
}

void FunctionMenu::RequestStore() {
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::gachaRequest().SendGetGachaList(Keep(&FunctionMenu::OnStoreBack));
}

void FunctionMenu::OnStoreBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  UI_Main::Inst().Close();
  UI_Store::Inst().ShowGacha(answer);
}

void FunctionMenu::RequestAchievements() {
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::gachaRequest().SendGetArchiveData(Keep(&FunctionMenu::OnAchievementsBack));
}

void FunctionMenu::OnAchievementsBack(const WireObject& answer) {
  Log::Info("Achievements: {}", answer.Dump());
  if (!WireObjectUtil::Accept(answer)) return;
  // Stored before the window opens, because Show is given no data of its own.
  GameMain::achiveUnit().SetData(answer.GetObject("achive_data"));
  UI_Achive::Inst().Show();
}

}  // namespace zv
