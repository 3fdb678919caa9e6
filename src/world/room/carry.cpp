#include "world/room/carry.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/widgets/scroll_view.h"

namespace zv {
namespace {

// Above the finger, which would hide it.
constexpr Vec2 offest{0, 0.1f};
// A mouse may leave the window, but what it carries must stay where it can be picked up again.
constexpr float kReachableHeight = 0.9f;

struct Carried {
  Handle<Node> object;
};

// A marker in the units of the object's own position, so that a clamped position is exact.
Vec2 InLayerOf(const Node& object, const Node& marker) {
  if (object.Parent()->ToDesignSpace().origin == marker.Parent()->ToDesignSpace().origin) {
    return marker.LocalPosition();
  }
  return object.Parent()->ToDesignSpace().Unapply(marker.ToDesignSpace().origin);
}

void Clamp(Node& object, const Node& p1, const Node& p2, int axis) {
  Vec2 position = object.LocalPosition();
  position[axis] =
      std::clamp(position[axis], InLayerOf(object, p2)[axis], InLayerOf(object, p1)[axis]);
  object.SetLocalPosition(position);
}

}  // namespace

bool Carry::IsAnyActive() {
  return static_cast<bool>(Engine::Local<Carried>().object);
}

bool Carry::Begin(Node& object) {
  if (Engine::GetInput().IsDragging() || IsAnyActive() || !object.IsShown()) return false;
  Engine::Local<Carried>().object = &object;
  active_ = true;
  ScrollView::HoldAround(object);
  return true;
}

bool Carry::Follow(Node& object) {
  const Input& input = Engine::GetInput();
  if (!input.IsPointerHeld()) {
    End();
    return false;
  }
  const Vec2 above = input.PointerPosition() + offest;
  object.SetWorldPosition({above.x, std::clamp(above.y, -kReachableHeight, kReachableHeight)});
  return true;
}

void Carry::End() {
  if (std::exchange(active_, false)) Engine::Local<Carried>().object = nullptr;
}

bool Covers(const Node& node, Vec2 position) {
  return node.ToDesignSpace().Apply(node.Area()).Contains(position * kLocalUnitsPerWorldUnit);
}

void ClampX(Node& object, const Node& p1, const Node& p2) {
  Clamp(object, p1, p2, 0);
}

void ClampXY(Node& object, const Node& p1, const Node& p2) {
  Clamp(object, p1, p2, 0);
  Clamp(object, p1, p2, 1);
}

}  // namespace zv
