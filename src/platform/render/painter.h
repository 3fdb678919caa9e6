#pragma once

#include "platform/base/geometry.h"

namespace zv {

class Canvas;
class Node;

// Walks the shown nodes from back to front and lets those in sight draw.
class Painter {
 public:
  explicit Painter(Canvas& canvas) : canvas_(canvas) {}

  void Paint(const Node& node, const Transform& parent_to_pixels, float parent_alpha);

 private:
  void PaintPanel(const Node& node, const Transform& to_pixels, float alpha);
  void PaintChildren(const Node& node, const Transform& to_pixels, float alpha);
  void PaintChild(const Node& child, const Transform& to_pixels, float alpha, float zoom,
                  const Rect& clip);
  // Whether nothing at or below the node can reach into the clip.
  static bool IsOutOfReach(const Node& node, const Transform& parent_to_pixels, const Rect& clip);

  Canvas& canvas_;
};

}  // namespace zv
