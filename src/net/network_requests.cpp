// NetworkManager's envelope, its routing of answers, and the requests that it sends itself.

#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "net/request_define.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/socket/game_client.h"

namespace zv {
namespace {

// Ids for Text, not error codes: ErrorHint maps the server's codes onto them.
constexpr int kNameTakenString = 108;
constexpr int kNotFoundString = 846;
constexpr int kNotNowString = 51457;
constexpr int kTurnedDownString = 51386;

// Takes a named object by reference and returns it, so that a call can sit inside a longer
// expression, as SendGetServerTime does. The account is read at each call, so a request carries
// whatever is saved when it is built.
WireObject& PutAccount(WireObject& request) {
  const PlayerSaveData& save = GameMain::saveData();
  return request.PutInt("uid", save.Uid).PutText("pwd", save.Pwd);
}

// The key alone decides: an answer with "pwd" is not dumped at all, instead of having that one
// value cut out.
std::string DumpForLog(const WireObject& answer) {
  return answer.Has("pwd") ? "(holds the password)" : answer.Dump();
}

// The six names differ, so at most one handler gets the response, and a command with another name
// is ignored without a log line. The names are not the digits of RequestDefine: a request sent
// under "3" goes to the handler that listens for "ga".
void Route(const Command& response) {
  const auto offer = [&](std::string_view answer_name, const RequestEventTraits& handler) {
    if (response.cmd == answer_name)
      handler.OnResponse(response.params.GetText("pn"), response.params);
  };
  offer("main", NetworkManager::mainRequestHandler());
  offer("gm", NetworkManager::gmCommandRequestHandler());
  offer("itm", NetworkManager::itemRequestHandler());
  offer("ga", NetworkManager::gachaRequest());
  offer("mkt", NetworkManager::marketRequest());
  offer("fnd", NetworkManager::friendRequest());
}

// Maps every code to some text. For example, 1109 gives string 846 followed by ":1109", while 1102
// gives string 108 without the code. A code without a case of its own, such as 1200, ends in the
// red default text.
std::string ErrorHint(int code) {
  const auto with_code = [code](int string_id) {
    return fmt::format("{}:{}", Text(string_id), code);
  };
  switch (code) {
    case 1102:
      return Text(kNameTakenString);
    case 1105:
      return fmt::format("[FFFF00]Wrong transpoint id:{}", code);
    case 1109:
    case 1110:
      return with_code(kNotFoundString);
    case 1126:
      return with_code(kNotNowString);
    case 1131:
      return with_code(kTurnedDownString);
    default:
      return fmt::format("[FF0000]Error occurred. code:{}", code);
  }
}

}  // namespace

// Registers the callback while the request is still being built. Its id travels as "callback_id",
// and RequestEventTraits::RunCallback reads it back from the answer. Pass the result on to Send,
// which removes the registration again if there is no live client.
WireObject NetworkManager::NewRequestObject(const OnRequestCallBack& callback, bool putuidpwd) {
  return NewRequestObject(putuidpwd).PutInt("callback_id", callbacks_.Add(callback));
}

WireObject NetworkManager::NewRequestObject(bool putuidpwd) {
  WireObject request;
  request.PutInt("ver", Settings::Get().BuildVersion);
  if (putuidpwd) PutAccount(request);
  return request;
}

void NetworkManager::Send(const SubCommand& sub_command, WireObject request) {
  WireObjectUtil::SetPn(request, sub_command.pn);
  // This must come before the request is moved into the client below. std::get_if gives null for a
  // null pointer and for a value of another type, so a request without an integer id, such as
  // SendGetServerTime's, has nothing to forget.
  if (!HasLiveClient()) {
    // Nothing will answer it.
    if (const auto* id = std::get_if<int>(request.Find("callback_id"))) callbacks_.Forget(*id);
  }
  if (client) {
    // Refused unless connected, and the refusal starts a reconnect.
    client->SendExtensionRequest(sub_command.command, std::move(request));
  } else if (is_connected_ && WantsHeartbeat()) {
    // The last reconnect failed. The next waits for the heartbeat, or the home's re-check would
    // start one a second.
    Log::Warning("No connection: request {}/{} was dropped", sub_command.command, sub_command.pn);
    // The sender may have shown an indicator that its answer callback would hide through Accept.
    // That callback has just been forgotten, so the indicator has to go here.
    WireObjectUtil::HideIndicators();
  } else if (is_connected_) {
    // A guest has no heartbeat to try again.
    Log::Warning("No connection: request {}/{} was not sent", sub_command.command, sub_command.pn);
    StartReconnect();
  } else {
    Log::Warning("Not logged in: request {}/{} was not sent", sub_command.command, sub_command.pn);
  }
}

void NetworkManager::OnExtensionResponse(const Command& response) {
  // Handlers read the answer's fields inside this block, so a WireError from any of them ends here
  // and not in the caller. The callback may have been cut short before it hid its indicator, hence
  // the catch-all below. Other exceptions pass through.
  try {
    Route(response);
  } catch (const WireError& error) {
    Log::Error("Malformed \"{}\" answer: {}", response.cmd, error.what());
    WireObjectUtil::HideIndicators();
  }
}

void NetworkManager::ExcuteCallback(int id, const WireObject& answer) {
  // Run reports false when it found nothing to run for this id, for instance after Send has
  // forgotten it.
  if (!callbacks_.Run(id, answer)) Log::Warning("遺失的Callback id{} / {}", id, DumpForLog(answer));
}

void NetworkManager::EmptyCallBack(const WireObject& answer) {
  Log::Info("--- EmptyCallBack --- {}", DumpForLog(answer));
}

void NetworkManager::CheckBackErrorCodeDefine(int code) {
  UI_Common::Inst().ShowCommonHint(ErrorHint(code));
}

void NetworkManager::SendGetServerTime() {
  // Starts from an empty object, so this request has neither "ver" nor "callback_id", only the
  // account and the pn.
  WireObject request;
  Send(MainPn::kServerTime, PutAccount(request));
}

void NetworkManager::SendCreateUser(std::string_view name, std::string_view tag, int server_id,
                                    int branch_id, const OnRequestCallBack& callback) {
  Send(OldMainPn::kCreateUser, NewRequestObject(callback, false)
                                   .PutText("name", name)
                                   .PutText("tag", tag)
                                   .PutInt("serverid", server_id)
                                   .PutInt("branchid", branch_id));
}

void NetworkManager::SendInheritByID(int uid, std::string_view pwd,
                                     const OnRequestCallBack& callback) {
  // Asks for no saved account, because "uid" and "pwd" are the very keys that carry the account to
  // be taken over.
  Send(OldMainPn::kInherit,
       NewRequestObject(callback, false).PutInt("uid", uid).PutText("pwd", pwd));
}

void NetworkManager::SendGetAllItem(const OnRequestCallBack& callback) {
  Send(OldMainPn::kAllItems, NewRequestObject(callback, true));
}

void NetworkManager::SendGetMails(int state, const OnRequestCallBack& callback) {
  // Checked before NewRequestObject, so that another state leaves no callback registered. State 1
  // goes out as pn "7" and state 2 as "8".
  if (state != 1 && state != 2) return;
  Send(state == 1 ? OldMainPn::kMailsOfState1 : OldMainPn::kMailsOfState2,
       NewRequestObject(callback, true).PutInt("lan", GameMain::saveData().LanguageSet));
}

}  // namespace zv
