#pragma once

#include "platform/base/once.h"
#include "platform/scene/component.h"
#include "screens/social/friends/friend_unit.h"

namespace zv {

class Label;
class Sprite;

// Shows a player who was looked up, and asks them to be friends.
class FriendAskPanel : public Component {
 public:
  using OnClose = Once<>;

  static constexpr int kThatIsYouDialogue = 17;

  // By id, or with id 0 by name. It opens on the player found.
  void Search(int f_id, std::string_view f_name);
  void Show(std::shared_ptr<FriendUnit> unit);
  void Close();

  OnClose onClose;

 private:
  friend Reflect<FriendAskPanel>;

  void OnSearchBack(const WireObject& answer);
  void ClickAsk(Node& bt);
  void DeclineWith(int dialogue);
  void OnAskBack(const WireObject& answer);

  Sprite* _pic = nullptr;
  Label* _name = nullptr;
  Label* _tag = nullptr;
  Label* _bttext = nullptr;
  std::shared_ptr<FriendUnit> curUnit;
};

}  // namespace zv
