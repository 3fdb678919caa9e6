#pragma once

#include "platform/scene/component.h"
#include "screens/social/friends/friend_unit.h"

namespace zv {

class Label;
class Sprite;

// A row of the friend screen: a friend, or a request in either direction.
class FriendItem : public Component {
 public:
  void Init(std::shared_ptr<FriendUnit> unit);
  void SetEmpty();
  bool isEmpty() const { return !friendUnit; }
  bool Shows(int fid) const { return friendUnit && friendUnit->fid == fid; }

  void SetUnreadMsg(bool unread) { _unreadMsg->SetActive(unread); }
  void ActiveDeleteBt(bool active) { _deleteBt->SetActive(active); }
  void RefreshFav();

  // What a tap on the row does.
  void CheckEvent();
  void ConfirmViewHome();

  std::shared_ptr<FriendUnit> friendUnit;

 private:
  friend Reflect<FriendItem>;

  void Start() override;
  std::string StatusText() const;
  void ClickDelete();
  void OnViewHomeBack(int fid, const WireObject& answer);

  Label* _name = nullptr;
  Label* _tag = nullptr;
  Label* _lv = nullptr;
  Sprite* _pic = nullptr;
  Node* _online = nullptr;
  Node* _offline = nullptr;
  Node* _askbt = nullptr;
  Node* _deleteBt = nullptr;
  Label* _deleteText = nullptr;
  Node* _unreadMsg = nullptr;
  Node* _fav = nullptr;
};

}  // namespace zv
