#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"

namespace zv {

class Node;

// Where the children of a crowded node lie, cut into strips along the longer side, so that those
// near a box are found without visiting each one. Only a node whose shown children have no
// children of their own can be cut: the box of a deeper child changes with what lies below it.
class ChildStrips {
 public:
  // From the children in drawing order. False when they cannot be cut.
  bool Build(const std::vector<Node*>& children);

  // The children, by their place in drawing order and in that order, that may reach into `box`,
  // and some that do not. `to_outer` maps the parent's local units to those of `box`, and `margin`
  // widens the box. None when the map has collapsed or the box is not finite.
  const std::vector<std::uint32_t>* Near(const Transform& to_outer, const Rect& box,
                                         float margin) const;

 private:
  int StripAt(float position) const;

  int axis_ = 0;
  float start_ = 0;
  float end_ = 0;
  float strip_length_ = 1;
  int strips_ = 0;
  std::size_t words_ = 0;
  std::vector<std::uint64_t> bits_;         // One row of `words_` for each strip, then one for all.
  mutable std::vector<std::uint64_t> any_;  // The rows of one look-up, joined.
  mutable std::vector<std::uint32_t> near_;
};

}  // namespace zv
