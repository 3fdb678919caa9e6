/*
 * Turns a wire record into a chat line and shows it in a row. Init keeps a copy of the line for a
 * later tap and reports its index to the chat screen, which polls from the highest one seen.
 * CheckFriend reads that copy to offer a friend search for the sender.
 */
#include "screens/social/chat/chat_slot.h"

#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "frame/overlay/ui_common.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/wire/wire_object.h"
#include "screens/social/chat/ui_chat.h"
#include "screens/social/friends/friend_ask_panel.h"
#include "world/records/heads.h"

namespace zv {
namespace {

constexpr int kUnnamedText = 247;
constexpr int kBefriendText = 282;

// The confirm window gives the focus back to the home, which the chat still covers.
void KeepHomeCovered() {
  HomeFocus::SetFocus(false);
}

}  // namespace

ZV_COMPONENT(ChatSlot) {
  ZV_LINKS(_name, _content, _pic, _time);
}

ChatUnit::ChatUnit(const WireObject& data)
    : index(data.GetInt("index")),
      uid(data.GetInt("uid")),
      name(data.GetText("name")),
      content(data.GetText("content")),
      head_id(data.GetInt("head_id")),
      tick(data.GetLong("tick")) {}

std::string ChatUnit::GetName() const {
  // A name that is just the sender's id in digits, such as 123 for uid 123, counts as not set.
  return name == std::to_string(uid) ? Text(kUnnamedText) : name;
}

void ChatSlot::Init(const ChatUnit& line) {
  chatData = line;
  SetActive(true);
  _name->SetText(line.GetName());
  _content->SetText(line.content);
  _pic->SetSprite(line.head_id == 0 ? "" : HeadSprite(line.head_id));
  _time->SetText(FormatTimeOfDay(line.tick));
  UI_Chat::Inst().CheckIndex(line.index);
  Log::Info("{}  {}", line.name, line.uid);
}

void ChatSlot::CheckFriend() {
  // Copied because the row may be filled with another line while the confirm window is open.
  const int uid = chatData.uid;
  if (uid == 0 || uid == GameMain::saveData().Uid) return;
  const auto look_up = [uid] {
    KeepHomeCovered();
    UI_Chat::Inst().friendAskPanel->Search(uid, "");
  };
  UI_Common::Inst().ShowConfirmWindow(Text(kBefriendText), look_up, KeepHomeCovered);
}

}  // namespace zv
