/*
 * Flattens a room's node tree into a plain list of sprite boxes, once, in the constructor. Frame()
 * then only culls that list and writes vertices, and Write() puts out the same boxes as text for
 * bare_sprites.cpp.
 */
#include "tools/bench/floor.h"

#include "platform/widgets/sprite.h"

namespace zv::bench {

Floor::Floor(const Node& room) : range_(room.Size().x - kDesignSize.x), room_size_(room.Size()) {
  Collect(room, {});
  // Room for four corners of every box, so Frame() can write without checking bounds.
  vertices_.resize(boxes_.size() * 4);
}

std::span<const Vertex> Floor::Frame(float progress) {
  // Progress 0 shows the left end and 1 the right: with a range of 400, 0.25 centres the view at
  // -100.
  const Rect view = Rect::Around({(progress - 0.5f) * range_, 0}, kDesignSize);
  Vertex* next = vertices_.data();
  for (const Rect& box : boxes_) {
    if (!box.Overlaps(view)) continue;
    const Vec2 min = box.min - view.min;
    const Vec2 max = box.max - view.min;
    *next++ = {{min.x, max.y}, 255, 255, 255, 255, {0, 0}};
    *next++ = {max, 255, 255, 255, 255, {1, 0}};
    *next++ = {{max.x, min.y}, 255, 255, 255, 255, {1, 1}};
    *next++ = {min, 255, 255, 255, 255, {0, 1}};
  }
  // Points into vertices_, so the next call overwrites it.
  return {vertices_.data(), next};
}

void Floor::Write(std::ostream& out, float pixels_per_unit) const {
  const Vec2 view = kDesignSize * pixels_per_unit;
  out << view.x << ' ' << view.y << ' ' << room_size_.x * pixels_per_unit << ' ' << pixels_per_unit
      << '\n';
  for (const Rect& box : boxes_) {
    // Moves the origin from the room's centre to its top left and turns y downwards.
    const Vec2 top_left = Vec2{box.min.x + room_size_.x / 2, room_size_.y / 2 - box.max.y};
    const Vec2 bottom_right = Vec2{box.max.x + room_size_.x / 2, room_size_.y / 2 - box.min.y};
    out << top_left.x * pixels_per_unit << ' ' << top_left.y * pixels_per_unit << ' '
        << bottom_right.x * pixels_per_unit << ' ' << bottom_right.y * pixels_per_unit << '\n';
  }
}

void Floor::Collect(const Node& node, const Transform& to_room) {
  // A hidden node hides its whole subtree.
  if (!node.IsShown()) return;
  if (node.Get<Sprite>()) boxes_.push_back(to_room.Apply(node.Area()));
  for (const Node* child : node.Children()) Collect(*child, to_room * child->ToParent());
}

}  // namespace zv::bench
