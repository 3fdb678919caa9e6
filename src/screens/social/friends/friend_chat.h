#pragma once

#include "platform/base/once.h"
#include "screens/social/chat/chat_send_rules.h"
#include "screens/social/friends/friend_chat_slot.h"
#include "screens/social/friends/friend_unit.h"

namespace zv {

class ScrollView;
class Slider;
class Table;

// The private chat with one friend, a panel of the friend screen. It polls while it is shown.
class FriendChat : public Component {
 public:
  using OnClickItem = Once<>;

  void Show(std::shared_ptr<FriendUnit> unit);
  void Close() { SetActive(false); }
  bool IsOpenWith(int fid) const { return IsActive() && curUnit->fid == fid; }
  // What the visit button does.
  void AddClickViewBtnEvent(OnClickItem action) { onClickView = std::move(action); }

 private:
  friend Reflect<FriendChat>;
  using Pool = std::vector<FriendChatSlot*>;

  static constexpr float kMaySendAtOnce = 10;

  void Awake() override;
  void Update() override;

  void Poll();
  void OnPollBack(int opening, const WireObject& answer);
  void ShowNewLines(const WireObject& answer);
  bool IsOnShow(const SingleChatUnit& line) const;
  void AddLine(const SingleChatUnit& line);
  FriendChatSlot& TakeSlot(Pool& pool, const FriendChatSlot& model);
  void EmptySlots();
  void ShowNewestLine();
  void FollowSlider();
  void FollowScrollView();

  void ClickChat();
  void OnInputMsgBack(const std::string& text);
  void OnSendBack(int opening, const WireObject& answer);
  void ClickViewHome(Node& bt);
  void ClickFavBt(Node& bt);

  Label* _viewText = nullptr;
  Label* _noMsg = nullptr;
  Table* _table = nullptr;
  ScrollView* _scrollView = nullptr;
  Slider* _scrollSlider = nullptr;
  Label* _name = nullptr;
  Sprite* _pic = nullptr;
  Node* _fav = nullptr;
  FriendChatSlot* _copy_slot_friend = nullptr;
  FriendChatSlot* _copy_slot_self = nullptr;

  OnClickItem onClickView;
  std::shared_ptr<FriendUnit> curUnit;
  Pool _poolFriend;
  Pool _poolSelf;
  int opening_ = 0;              // Counts each Show, which outdates the answers on their way.
  std::int64_t order_ticks = 0;  // The time of the newest line.
  float update_delay = 0;
  ChatSendRules send_rules_{kMaySendAtOnce};
};

}  // namespace zv
