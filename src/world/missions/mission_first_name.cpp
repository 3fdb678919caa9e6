// The mission in which the player chooses a name. It stays open until the server has taken one.

#include "data/rows/mission_data.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/input_window.h"
#include "frame/overlay/ui_common.h"
#include "frame/overlay/ui_dialog.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "screens/home/main/player_status.h"
#include "screens/home/main/ui_main.h"
#include "world/missions/mission_manager.h"
#include "world/records/player.h"
#include "world/rules/names.h"

namespace zv {
namespace {

// Runs the naming script as a chain of callbacks: a dialogue, a closable input window, a check of
// the text, a request to the server, then a hint and a closing dialogue. Each step hands the next
// one to the UI or the network and returns. The mission is marked done only when the server has
// accepted a name or the player has one already, so a chain that stops earlier leaves it undone.
constexpr int kChooseNameText = 145;
constexpr int kNamedText = 147;
constexpr NameRule kNameRule{.max_length = 10};

}  // namespace

void MissionManager::ExcuteEvent_00001_1() {
  if (GameMain::player().HasChosenName()) return MarkDone(MissionId::kFirstName);
  UI_Dialog::Inst().ShowDialogue(cacheMission->Dialog1, Weak(&MissionManager::ExcuteEvent_00001_2));
}

void MissionManager::ExcuteEvent_00001_2() {
  UI_Common::Inst()._inputWindow->ShowClosable(Text(kChooseNameText),
                                               Weak(&MissionManager::ExcuteEvent_00001_3));
}

void MissionManager::ExcuteEvent_00001_3(const std::string& text) {
  Log::Info("{}", text);
  // A rejected text sends no request and leaves the mission undone.
  if (!CheckName(text, kNameRule)) return;
  UI_Common::Inst().ShowLoading(true);
  NetworkManager::mainRequestHandler().SendChangePlayerName(
      text, Keep(&MissionManager::ExcuteEvent_00001_4));
}

void MissionManager::ExcuteEvent_00001_4(const WireObject& answer) {
  // A refused answer stops here, before the local name or the mission's flag is touched.
  if (!WireObjectUtil::Accept(answer, Indicator::Cover)) return;
  // Taken from the answer, not from the text typed, so the local name is the one the server
  // reports.
  const std::string& name = answer.GetText("name");
  UI_Common::Inst().ShowCommonHint(Text(kNamedText) + "\n[00FF00]Hi~" + Verbatim(name),
                                   Weak(&MissionManager::ExcuteEvent_00001_5));
  GameMain::player().player_name = name;
  UI_Main::Inst().WriteName();
  UI_Main::Inst().playerStatus->Show();
  MarkDone(MissionId::kFirstName);
}

void MissionManager::ExcuteEvent_00001_5() {
  UI_Dialog::Inst().ShowDialogue(cacheMission->Dialog2);
}

}  // namespace zv
