#pragma once

#include "platform/base/geometry.h"

namespace zv {

class Node;

// How near, in world units, the pointer must be to touch something in a room.
inline constexpr float kTouchDistance = 0.1f;

// How the player moves a creature or a decoration: after a long press it hangs above the pointer,
// and the room holds still until it is let go.
class Carry {
 public:
  // Whether anything is being carried. Letting go of it is no tap.
  static bool IsAnyActive();

  bool isDraging() const { return active_; }
  // Refuses when the press has turned into a scroll or a sweep meanwhile.
  bool Begin(Node& object);
  // The frame step while carrying. False once the pointer has let go, which ends the carry.
  bool Follow(Node& object);
  // Also for when the object is hidden in mid-air.
  void End();

 private:
  bool active_ = false;
};

// Whether a world position lies in the node's area: for drops, which no widget receives.
bool Covers(const Node& node, Vec2 position);

// These keep an object between a room's markers: `p1` is right and top, `p2` left and bottom.
void ClampX(Node& object, const Node& p1, const Node& p2);
void ClampXY(Node& object, const Node& p1, const Node& p2);

}  // namespace zv
