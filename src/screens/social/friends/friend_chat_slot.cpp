/*
 * Fills a chat bubble from one line and hides it again for reuse, while the head and name are set
 * apart from Init, since a line carries just the sender's uid.
 */
#include "screens/social/friends/friend_chat_slot.h"

#include "frame/format.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/wire/wire_object.h"
#include "world/records/heads.h"

namespace zv {

ZV_COMPONENT(FriendChatSlot) {
  ZV_LINKS(_head, _name, _content, _time);
}

SingleChatUnit::SingleChatUnit(const WireObject& data)
    : index(data.GetInt("index")),
      content(data.GetText("content")),
      uid(data.GetInt("uid")),
      tick(data.GetLong("tick")) {}

void FriendChatSlot::Init(const SingleChatUnit& line) {
  scUnit = line;
  isEmpty = false;
  SetActive(true);
  _content->SetText(line.content);
  _time->SetText(FormatTimeOfDay(line.tick));
}

void FriendChatSlot::SetHead(int head) {
  _head->SetSprite(HeadSprite(head));
}

void FriendChatSlot::SetName(std::string_view name) {
  _name->SetText(name);
}

// Leaves scUnit and the texts as they were, so isEmpty has to be checked before scUnit is relied
// on.
void FriendChatSlot::SetEmpty() {
  isEmpty = true;
  SetActive(false);
}

}  // namespace zv
