/*
 * Builds the requests for account, creature and home data and sorts the answers that come back. A
 * send method gets a request object from NewRequestObject, which is given the callback, adds its
 * own fields and hands it to Send with a sub-command. OnResponse deals with kicks, system messages
 * and server times without an id itself; the rest goes to RunCallback. The methods keep no state
 * and check no arguments, so ranges and list lengths are up to the caller.
 */
#include "net/main_request_handler.h"

#include "frame/settings.h"
#include "net/network_manager.h"
#include "net/request_define.h"
#include "screens/home/login/ui_system_msg.h"

namespace zv {
namespace {

using enum MainPn;

// Passed to ExcuteCallback when a server time answer brings no id of its own.
constexpr int kNoCallbackId = -1;

}  // namespace

// A server time answer can take two ways: with a callback_id it falls through to RunCallback like
// a normal answer, without one it goes to ExcuteCallback under -1.
void MainRequestHandler::OnResponse(std::string_view pn, const WireObject& answer) const {
  if (Is(pn, kKickPush)) {
    network().OnKicked(answer);
  } else if (Is(pn, kSystemMessagePush)) {
    const std::string& text = answer.GetText("msg");
    UI_SystemMsg::Inst().Show(text);
  } else if (Is(pn, kServerTime) && !answer.Has("callback_id")) {
    // The heartbeat is sent without an id, so this is not a malformed answer.
    network().ExcuteCallback(kNoCallbackId, answer);
  } else {
    RunCallback(answer);
  }
}

void MainRequestHandler::SendCreateUser(std::string_view player_name, int head_id,
                                        const OnRequestCallBack& callback) const {
  Send(kCreateUser, NewRequestObject(callback)
                        .PutText("player_name", player_name)
                        .PutInt("head_id", head_id)
                        .PutText("player_tag", ""));
}

void MainRequestHandler::SendLoginUser(int uid, std::string_view pwd,
                                       const OnRequestCallBack& callback) const {
  const Settings& settings = Settings::Get();
  // The account comes from the arguments, so NewRequestObject is told not to add the saved one.
  // NetworkManager also calls this after a reconnect, with the saved uid and password, to log the
  // player in again on the new connection.
  Send(kLoginUser, NewRequestObject(callback, /*putuidpwd=*/false)
                       .PutInt("uid", uid)
                       .PutText("pwd", pwd)
                       .PutText("version", settings.Version)
                       .PutInt("build_version", settings.BuildVersion)
                       .PutInt("lan", Language()));
}

void MainRequestHandler::CheckPoos(const OnRequestCallBack& callback) const {
  Send(kCheckPoos, NewRequestObject(callback));
}

void MainRequestHandler::InheritByID(int uid, std::string_view pwd,
                                     const OnRequestCallBack& callback) const {
  // There is no connecting step here, unlike in GuestLoginManager::SendInheritByID, so the main
  // connection must already be up.
  Send(kInherit, NewRequestObject(callback).PutInt("uid", uid).PutText("pwd", pwd));
}

// The three counts go out together in one request, and a kind with none is sent as 0, not left
// out. For 3, 0 and 1 the fields are poo 3, poo_gold 0 and poo_rainbow 1.
void MainRequestHandler::SendCropPoos(int poo, int poo_gold, int poo_rainbow,
                                      const OnRequestCallBack& callback) const {
  Send(kCropPoos, NewRequestObject(callback)
                      .PutInt("poo", poo)
                      .PutInt("poo_gold", poo_gold)
                      .PutInt("poo_rainbow", poo_rainbow));
}

void MainRequestHandler::SendNubiRecords(const OnRequestCallBack& callback) const {
  Send(kNubiRecords, NewRequestObject(callback));
}

void MainRequestHandler::SendGetRankInfo(int rank_id, const OnRequestCallBack& callback) const {
  Send(kRankInfo, NewRequestObject(callback).PutInt("rank_id", rank_id));
}

// This and SendCleanNubi send the same two fields; only the sub-command tells the receiver which
// one is meant.
void MainRequestHandler::SendFeedNubi(int nubi_uid, int item_id,
                                      const OnRequestCallBack& callback) const {
  Send(kFeedNubi,
       NewRequestObject(callback).PutInt("nubi_uid", nubi_uid).PutInt("item_id", item_id));
}

// Names an item but no creature, unlike feeding and cleaning.
void MainRequestHandler::SendExcuteItem(int item_id, const OnRequestCallBack& callback) const {
  Send(kExcuteItem, NewRequestObject(callback).PutInt("item_id", item_id));
}

void MainRequestHandler::SendGetHeadList(const OnRequestCallBack& callback) const {
  Send(kHeadList, NewRequestObject(callback));
}

void MainRequestHandler::SendChangeHead(int head_id, const OnRequestCallBack& callback) const {
  Send(kChangeHead, NewRequestObject(callback).PutInt("head_id", head_id));
}

void MainRequestHandler::SendChangeNubiName(int nubi_uid, std::string_view new_name,
                                            const OnRequestCallBack& callback) const {
  Send(kChangeNubiName,
       NewRequestObject(callback).PutInt("nubi_uid", nubi_uid).PutText("new_name", new_name));
}

void MainRequestHandler::SendInheritSave(const OnRequestCallBack& callback) const {
  Send(kInheritSave, NewRequestObject(callback));
}

// Shares the change_name field with SendChangePlayerNameInSetting. The two differ only in
// sub-command, so a mix-up would not show in the fields sent.
void MainRequestHandler::SendChangePlayerName(std::string_view change_name,
                                              const OnRequestCallBack& callback) const {
  Send(kChangePlayerName, NewRequestObject(callback).PutText("change_name", change_name));
}

void MainRequestHandler::SendCleanNubi(int nubi_uid, int item_id,
                                       const OnRequestCallBack& callback) const {
  Send(kCleanNubi,
       NewRequestObject(callback).PutInt("nubi_uid", nubi_uid).PutInt("item_id", item_id));
}

void MainRequestHandler::SendGetDecorateRecords(const OnRequestCallBack& callback) const {
  Send(kDecorateRecords, NewRequestObject(callback));
}

void MainRequestHandler::SendChangePlayerTag(std::string_view change_tag,
                                             const OnRequestCallBack& callback) const {
  Send(kChangePlayerTag, NewRequestObject(callback).PutText("change_tag", change_tag));
}

void MainRequestHandler::SendChangePlayerNameInSetting(std::string_view change_name,
                                                       const OnRequestCallBack& callback) const {
  Send(kChangeNameInSetting, NewRequestObject(callback).PutText("change_name", change_name));
}

// The creature is keyed as nubid here and in UpdateNubiPosition, but as nubi_uid in feeding,
// cleaning and renaming. The receiver reads these keys, so they can't be unified on this side
// alone.
void MainRequestHandler::GetNubi(int nubid, const OnRequestCallBack& callback) const {
  Send(kGetNubi, NewRequestObject(callback).PutInt("nubid", nubid));
}

void MainRequestHandler::UpdateNubiPosition(int nubid, int x, int y,
                                            const OnRequestCallBack& callback) const {
  Send(kNubiPosition,
       NewRequestObject(callback).PutInt("nubid", nubid).PutInt("x", x).PutInt("y", y));
}

void MainRequestHandler::GetAllZoveVuva(const OnRequestCallBack& callback) const {
  Send(kAllNubis, NewRequestObject(callback));
}

void MainRequestHandler::SendCheckPlayerDaily(const OnRequestCallBack& callback) const {
  Send(kCheckPlayerDaily, NewRequestObject(callback));
}

// Entries at the same index belong together: nubids {7, 9} with x {10, 20} and y {5, 6} put 7 at
// (10, 5) and 9 at (20, 6). The lengths are not compared here.
void MainRequestHandler::SendUpdateAllNubiPositions(const std::vector<int>& nubids,
                                                    const std::vector<int>& x,
                                                    const std::vector<int>& y,
                                                    const OnRequestCallBack& callback) const {
  Send(kAllNubiPositions, NewRequestObject(callback)
                              .PutIntArray("nubids", nubids)
                              .PutIntArray("x", x)
                              .PutIntArray("y", y));
}

void MainRequestHandler::SendGetRunMessage(const OnRequestCallBack& callback) const {
  Send(kGetRunMessage, NewRequestObject(callback));
}

// The text is passed on as given, without a length or content check.
void MainRequestHandler::SendSetRunMessage(std::string_view msg,
                                           const OnRequestCallBack& callback) const {
  Send(kSetRunMessage, NewRequestObject(callback).PutText("msg", msg));
}

void MainRequestHandler::SendCurrentBoxId(int box_id, const OnRequestCallBack& callback) const {
  Send(kCurrentBox, NewRequestObject(callback).PutInt("box_id", box_id));
}

// The order of arr is kept, as it is the data being sent.
void MainRequestHandler::SendSubHomeSortArray(const std::vector<int>& arr,
                                              const OnRequestCallBack& callback) const {
  Send(kSubHomeSort, NewRequestObject(callback).PutIntArray("arr", arr));
}

}  // namespace zv
