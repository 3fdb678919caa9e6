#pragma once

#include "frame/id_list.h"
#include "frame/ui_singleton.h"
#include "screens/social/friends/friend_unit.h"

namespace zv {

class FriendAskPanel;
class FriendChat;
class FriendItem;
class Grid;
class Label;
class ScrollView;
class Sprite;

// The player's friends and the open requests, on a page each. The home stays hidden behind it.
class UI_Friend : public UISingleton<UI_Friend> {
 public:
  static constexpr int kFriendsPage = 0;
  static constexpr int kRequestsPage = 1;

  static bool IsChattingWith(int fid);
  // After a request was sent or accepted.
  static void AnnounceChange();

  void Show() override;
  void Close() override;

  void AddFriends(std::shared_ptr<FriendUnit> unit);
  // Does not redraw.
  void RemoveFriend(const FriendUnit& unit);
  FriendList GetFriendsByPage(int p) const;

  void PutFriends(FriendList units);
  void RefeshCurrentPages() { PutFriends(GetFriendsByPage(page)); }
  void EmptyRowOf(int fid);
  void ReCheckItemFav(int uid);
  void SetFilterPage(int p);
  void ShowMessage(std::string_view text);

  FriendChat* _friendChat = nullptr;

 private:
  friend Reflect<UI_Friend>;

  void Update() override;
  void OnListBack(const WireObject& answer);
  void LayOutRows();
  void SetDeleteMode(bool on);

  void ClickFilter(Node& bt);
  void ClickPanel();
  void ClickDelete(Node& bt);
  void ClickAddFriend(Node& bt);
  void OnInputBack(const std::string& text);
  void SearchById(int id);

  Label* _title = nullptr;
  ScrollView* _scrollView = nullptr;
  Grid* _grid = nullptr;
  Label* _noFriends = nullptr;
  std::vector<Sprite*> _filterBt;  // By page.
  Node* _message = nullptr;
  Node* _deleteBt = nullptr;
  FriendAskPanel* friendAskPanel = nullptr;
  std::vector<FriendItem*> _items;

  int page = kFriendsPage;
  FriendList _friendUnits;  // Of both pages.
  IdList _unReadMsgList;
  bool IsShowDelete = false;
  float _t = 0;
};

}  // namespace zv
