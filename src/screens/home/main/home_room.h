#pragma once

#include "platform/scene/component.h"

namespace zv {

class WireObject;

// The scrolling room: the real main home, or the sub-home that was chosen in its place.
class HomeRoom : public Component {
 public:
  // A sub-home's background comes with the server's list of them.
  void LoadBackground();

  Node& GetP1() const;
  Node& GetP2() const;
  // Anywhere between those two, in world units.
  Vec2 RandomPosition() const;
  // Whether the latest press landed on the room, and not on a window or a button in front of it.
  bool HasPress() const;

 private:
  friend Reflect<HomeRoom>;

  void GetSubHomeDataBack(const WireObject& answer);
  void FallBackToMainHome();
  void ShowBackground(Node& background);

  Node* _mainHome = nullptr;
  Node* _subHome = nullptr;
  Node* _p1 = nullptr;
  Node* _p2 = nullptr;
  Node* _subhomeP1 = nullptr;
  Node* _subhomeP2 = nullptr;
};

}  // namespace zv
