/*
 * Handles what arrives on the administrator's command, while its sending methods only log.
 * OnResponse sorts by name: the kick-progress push drives UI_KickProgress, one name is dropped
 * silently, and the rest ends in RunCallback. QuitGame stands apart, closing the connection and
 * then the program.
 */
#include "net/gm_command_request_handler.h"

#include "net/network_manager.h"
#include "net/request_define.h"
#include "screens/home/ui_kick_progress.h"

namespace zv {
namespace {

using enum GMCommandPn;

void ShowKickProgress(const WireObject& push) {
  // Checked before the screen is touched, so a push without `cur` does not open the progress
  // window.
  if (!push.Has("cur")) return;
  const int cur = push.GetInt("cur");
  const int total = push.GetInt("total");
  // IsUIActive tells whether the screen exists, not whether it is visible. Show therefore runs
  // only for the push that creates it; a hidden screen that still exists gets new values without
  // being shown again.
  if (!UI_KickProgress::IsUIActive()) UI_KickProgress::Inst().Show();
  UI_KickProgress::Inst().SetValue(cur, total);
}

}  // namespace

void GMCommandRequestHandler::OnResponse(std::string_view pn, const WireObject& answer) const {
  if (Is(pn, kAddItem)) {
    System_return_AddItem(answer);
  } else if (Is(pn, kKickProgressPush)) {
    // Logged before it is read, so even a push that ShowKickProgress skips leaves a trace.
    print(answer.Dump());
    ShowKickProgress(answer);
  } else if (!Is(pn, kIgnored)) {
    // kIgnored fails the test above and ends here with neither a log line nor a callback.
    RunCallback(answer);
  }
}

// Has the same outcome as the last branch of OnResponse, so a change to how answers are run must
// cover both.
void GMCommandRequestHandler::System_return_AddItem(const WireObject& answer) const {
  RunCallback(answer);
}

void GMCommandRequestHandler::QuitGame() const {
  // `__func__` is the bare method name, here "QuitGame", without class or arguments.
  print(__func__);
  // The connection is closed before the engine is told to quit, while the network object can still
  // be used.
  network().DisConnect();
  Engine::Quit();
}

// The parameters are unnamed because none is used. The log shows that the call was made, not what
// it asked for; the Send methods below follow the same pattern.
void GMCommandRequestHandler::SendAddItem(int, int, int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendAddNubi(int, int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendAddPoo(int, int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendAddMoney(int, int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendAddCrystal(int, int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendAddExp(int, int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendAddHead(int, int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendBroadcastItemMail(int, int, int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendBroadcastNubiMail(int, int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendPersonalItemMail(int, int, int, int,
                                                   const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendPersonalNubiMail(int, int, int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendResetRank(int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendResetAllRanks(const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendBanUser(int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendUnbanUser(int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendBlockChat(int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendUnblockChat(int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendAddTitle(int, int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendRemoveTitle(int, int, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendSystemMessage(std::string_view, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendClearSystemMessage(const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendReloadTables(const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendReloadShops(const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendOpenServerGate(const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendCloseServerGate(std::string_view,
                                                  const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendKickUser(int, const OnRequestCallBack&) const {
  print(__func__);
}

// This does not lead to ShowKickProgress, which runs only when a push comes from the server.
void GMCommandRequestHandler::SendKickAllUsers(std::string_view, const OnRequestCallBack&) const {
  print(__func__);
}

void GMCommandRequestHandler::SendGetOnlineCount(const OnRequestCallBack&) const {
  print(__func__);
}

}  // namespace zv
