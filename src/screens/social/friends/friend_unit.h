#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/wire/wire_object.h"

namespace zv {

// Another player: a friend, one end of a request, or the result of a search.
struct FriendUnit {
  // A stranger has none of these.
  enum State : int { kAskedMe = 0, kFriend = 1, kAskedThem = 2 };

  explicit FriendUnit(const WireObject& data)
      : fid(data.GetInt("fid")),
        head(data.GetInt("head")),
        name(data.GetText("name")),
        tag(data.GetText("tag")),
        oline(data.GetInt("oline")),
        scene_id(data.GetInt("scene_id")),
        lv(data.GetInt("lv")),
        state(data.GetInt("state")),
        is_loggined(data.GetInt("is_loggined")),
        friendship(data.GetInt("friendship")) {}

  int fid;
  int head;
  std::string name;
  std::string tag;
  int oline;  // 1 online, 0 offline.
  int scene_id;
  int lv;
  int state;
  int is_loggined;
  int friendship;
};

using FriendList = std::vector<std::shared_ptr<FriendUnit>>;

}  // namespace zv
