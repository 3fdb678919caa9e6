/*
 * Measures how near two points are, along one axis or straight across; the limit itself still
 * counts.
 */
#include "frame/hit_test.h"

#include "frame/game_main.h"

namespace zv {

Vec2 PointerPosition() {
  return GameMain::GetUICamClickPos();
}

bool IsNear(Vec2 a, Vec2 b, Axis axis, float distance) {
  if (axis == Axis::X) return std::abs(a.x - b.x) <= distance;
  if (axis == Axis::Y) return std::abs(a.y - b.y) <= distance;
  return Distance(a, b) <= distance;
}

}  // namespace zv
