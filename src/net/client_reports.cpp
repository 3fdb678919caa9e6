/*
 * Sends connection failures to the log and the screen, and a client's info and error reports to
 * the log alone.
 */
#include "net/client_reports.h"

#include "frame/overlay/ui_common.h"
#include "platform/base/log.h"
#include "platform/socket/game_client.h"

namespace zv {
namespace {

void OnInfoMessage(std::string_view message) {
  ShowLogMessage("INFO", message);
}

void OnErrorMessage(std::string_view message) {
  ShowLogMessage("ERROR", message);
}

}  // namespace

void ShowConnectionFailed() {
  Log::Info("Hint: {}", kConnectionFailedHint);
  UI_Common::Inst().ShowCommonHint(kConnectionFailedHint);
}

void ShowLogMessage(std::string_view level, std::string_view message) {
  // An info report "joined" is logged as "[NET > INFO] joined".
  Log::Info("[NET > {}] {}", level, message);
}

void LogInfoAndErrors(GameClient& client) {
  // Both listeners are free functions without state, so they may outlive whoever called this.
  client.AddLogListener(ReportLevel::Info, OnInfoMessage);
  client.AddLogListener(ReportLevel::Error, OnErrorMessage);
}

}  // namespace zv
