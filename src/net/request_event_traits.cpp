/*
 * Gives the handlers their way to NetworkManager. A request is built by NewRequestObject and
 * passed to Send; its answer comes back to the handler's OnResponse, and RunCallback finds the
 * waiting callback by the id inside it.
 */
#include "net/request_event_traits.h"

#include "frame/game_main.h"
#include "net/requests.h"
#include "platform/base/log.h"

namespace zv {

NetworkManager& RequestEventTraits::network() {
  return NetworkManager::Inst();
}

WireObject RequestEventTraits::NewRequestObject(const OnRequestCallBack& callback, bool putuidpwd) {
  return network().NewRequestObject(callback, putuidpwd);
}

WireObject RequestEventTraits::NewRequestObject(bool putuidpwd) {
  return NetworkManager::NewRequestObject(putuidpwd);
}

void RequestEventTraits::Send(const SubCommand& sub_command, WireObject request,
                              const char* sender) {
  // The default argument is evaluated at the call, so this is the name of the handler's method.
  print(sender);
  network().Send(sub_command, std::move(request));
}

void RequestEventTraits::RunCallback(const WireObject& answer) {
  network().ExcuteCallback(WireObjectUtil::GetCallbackID(answer), answer);
}

int RequestEventTraits::Language() {
  return GameMain::saveData().LanguageSet;
}

void RequestEventTraits::print(std::string_view text) {
  Log::Write(LogType::Log, text);
}

}  // namespace zv
