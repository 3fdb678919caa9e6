#pragma once

#include <ostream>
#include <vector>

#include "platform/render/renderer.h"

namespace zv {
class Node;
}

namespace zv::bench {

// The least that a frame of a room can cost: its sprites in a flat array, culled and turned into
// vertices. Nothing is updated, rotated or sorted.
class Floor {
 public:
  // Takes the sprites that are shown below `room`, as they stand now.
  explicit Floor(const Node& room);

  std::size_t SpriteCount() const { return boxes_.size(); }
  // With the room scrolled from 0 to 1.
  std::span<const Vertex> Frame(float progress);
  // For the bare program that draws the same sprites: the view's size, the room's width and the
  // pixels of a unit, then a box a line, in pixels from the room's top left.
  void Write(std::ostream& out, float pixels_per_unit) const;

 private:
  void Collect(const Node& node, const Transform& to_room);

  float range_;
  Vec2 room_size_;
  std::vector<Rect> boxes_;
  std::vector<Vertex> vertices_;
};

}  // namespace zv::bench
