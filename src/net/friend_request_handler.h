#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "net/request_event_traits.h"

namespace zv {

// Private chat, and washing a friend's creatures.
class FriendRequestHandler : public RequestEventTraits {
 public:
  void OnResponse(std::string_view pn, const WireObject& answer) const override;
  // By creature id, from the answer to a wash or from its push.
  static std::map<int, int> ReadCleanliness(const WireObject& wash);

  // `tick` is the time of the newest line held.
  void SendGetFriendChats(int fid, std::int64_t tick, const OnRequestCallBack& callback) const;
  // `bod` is 1 for a typed line, 0 for the line that follows a wash.
  void SendAddFriendChats(int fid, std::string_view msg, int bod,
                          const OnRequestCallBack& callback) const;
  void SendWashFriendNubis(int fid, int item_id, const OnRequestCallBack& callback) const;
};

}  // namespace zv
