/*
 * Picks a world position in a rectangle, not a circle, around a node by drawing each axis
 * separately.
 */
#include "world/room/scatter.h"

#include "platform/base/random.h"
#include "platform/engine.h"
#include "platform/scene/node.h"

namespace zv {

Vec2 ScatterAround(const Node& middle, Vec2 reach) {
  Random& random = Engine::GetRandom();
  const Vec2 offset{random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y)};
  return middle.WorldPosition() + offset;
}

}  // namespace zv
