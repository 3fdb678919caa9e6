/*
 * Sends the chat and washing requests and sorts what comes back. Two names are pushes, which no
 * request here asked for: a chat line and a wash by a friend. OnResponse handles those itself and
 * gives any other answer to RunCallback. The wash push is decoded by the same ReadCleanliness that
 * callers can use on the answer to their own wash.
 */
#include "net/friend_request_handler.h"

#include "frame/format.h"
#include "frame/overlay/single_message.h"
#include "frame/overlay/ui_common.h"
#include "net/request_define.h"
#include "screens/social/friends/ui_friend.h"
#include "world/records/nubi_manager.h"

namespace zv {
namespace {

using enum FriendPn;

constexpr int kWashedByFriendString = 20095;

void OnChatLine(const WireObject& push) {
  // The open chat shows the line with its next poll.
  if (UI_Friend::IsChattingWith(push.GetInt("sender"))) return;
  // A line "hi" from "Bo" is posted as "Bo:hi", with no space.
  UI_Common::Inst().singleMessage->AddPost(push.GetText("name") + ":" + push.GetText("msg"));
}

void OnWashedByFriend(const WireObject& push) {
  UI_Common::Inst().singleMessage->AddPost(
      Text(kWashedByFriendString, {{"%a", push.GetText("name")}}));
  for (const auto& [udid, cur_clean] : FriendRequestHandler::ReadCleanliness(push)) {
    // Creatures that GetNubi does not find are skipped; the rest of the push still applies.
    if (const auto nubi = NubiManager::GetNubi(udid)) nubi->cur_clean = cur_clean;
  }
}

}  // namespace

void FriendRequestHandler::OnResponse(std::string_view pn, const WireObject& answer) const {
  if (Is(pn, kChatLinePush)) {
    OnChatLine(answer);
  } else if (Is(pn, kWashedPush)) {
    OnWashedByFriend(answer);
  } else {
    RunCallback(answer);
  }
}

std::map<int, int> FriendRequestHandler::ReadCleanliness(const WireObject& wash) {
  std::map<int, int> cleanliness;
  for (const WireObject& washed : wash.GetArray("back_nubi")) {
    // The first value wins when a udid comes twice: 5 with 80 and then 5 with 90 stays 80.
    cleanliness.try_emplace(washed.GetInt("udid"), washed.GetInt("cur_clean"));
  }
  return cleanliness;
}

void FriendRequestHandler::SendGetFriendChats(int fid, std::int64_t tick,
                                              const OnRequestCallBack& callback) const {
  // The callback goes in with the new request object, and the fields are chained on before Send.
  Send(kFriendChats, NewRequestObject(callback).PutInt("fid", fid).PutLong("tick", tick));
}

void FriendRequestHandler::SendAddFriendChats(int fid, std::string_view msg, int bod,
                                              const OnRequestCallBack& callback) const {
  Send(kAddFriendChat,
       NewRequestObject(callback).PutInt("fid", fid).PutText("msg", msg).PutInt("bod", bod));
}

void FriendRequestHandler::SendWashFriendNubis(int fid, int item_id,
                                               const OnRequestCallBack& callback) const {
  Send(kWashFriendNubis, NewRequestObject(callback).PutInt("fid", fid).PutInt("item_id", item_id));
}

}  // namespace zv
