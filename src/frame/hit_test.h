#pragma once

#include <algorithm>

#include "frame/node_ref.h"

// Finding what the pointer is on, among pointers or handles to nodes or components. Distances are
// in world units.
namespace zv {

enum class Axis { X, Y, Both };

struct AnyItem {
  bool operator()(const auto&) const { return true; }
};

Vec2 PointerPosition();
bool IsNear(Vec2 a, Vec2 b, Axis axis, float distance);

// The test that an item is shown, near `point`, and passes `accepts(*item)`.
template <class Accepts>
auto HitAt(Vec2 point, Axis axis, float distance, Accepts accepts) {
  return [=](const auto& item) {
    if (!item) return false;
    const NodeRef node(*item);
    return node->IsShown() && IsNear(node->WorldPosition(), point, axis, distance) &&
           accepts(*item);
  };
}

// None when nothing is hit.
template <class Item, class Accepts = AnyItem>
Item FirstHit(const std::vector<Item>& items, Vec2 point, Axis axis, float distance,
              Accepts accepts = {}) {
  const auto hit = std::find_if(items.begin(), items.end(), HitAt(point, axis, distance, accepts));
  return hit == items.end() ? Item{} : *hit;
}

template <class Item, class Accepts = AnyItem>
Item LastHit(const std::vector<Item>& items, Vec2 point, Axis axis, float distance,
             Accepts accepts = {}) {
  const auto hit =
      std::find_if(items.rbegin(), items.rend(), HitAt(point, axis, distance, accepts));
  return hit == items.rend() ? Item{} : *hit;
}

// The same at the pointer.
template <class Item, class Accepts = AnyItem>
Item FirstHit(const std::vector<Item>& items, Axis axis, float distance, Accepts accepts = {}) {
  return FirstHit(items, PointerPosition(), axis, distance, accepts);
}

template <class Item, class Accepts = AnyItem>
Item LastHit(const std::vector<Item>& items, Axis axis, float distance, Accepts accepts = {}) {
  return LastHit(items, PointerPosition(), axis, distance, accepts);
}

// Shows the filled rows whose height is near that of `reference`, and hides all others.
template <class Row, class IsFilled = AnyItem>
void CullRows(const std::vector<Row*>& rows, NodeRef reference, float distance,
              IsFilled is_filled = {}) {
  const float center_y = reference->WorldPosition().y;
  for (Row* row : rows) {
    const NodeRef node(row);
    node->SetActive(is_filled(*row) &&
                    IsNear(node->WorldPosition(), {0, center_y}, Axis::Y, distance));
  }
}

}  // namespace zv
