#pragma once

#include "platform/scene/node.h"

namespace zv {

class PointerListener;

// Turns what the pointer does into presses, taps, drags and hovers of the nodes under it.
// Positions are in the design space.
class PointerRouter {
 public:
  explicit PointerRouter(Node& root) : root_(root) {}

  void Down(Vec2 position);
  void Move(Vec2 position);
  // An interrupted press is released but is no tap.
  void Up(bool interrupted = false);
  void Wheel(Vec2 position, float notches);

  // The frontmost shown node that takes the pointer there.
  Node* NodeAt(Vec2 position) const;
  // Where the latest press began.
  Node* Pressed() const { return pressed_.Get(); }
  bool IsDragging() const { return dragging_; }

 private:
  static Node* NodeAt(Node& node, const Transform& parent_to_design, Vec2 position);
  void Hover(Node* node);
  void BeginDrag(Vec2 direction);

  Node& root_;
  Handle<Node> pressed_;
  Handle<Node> hovered_;
  Handle<Node> dragged_;
  Vec2 press_position_{};
  Vec2 position_{};
  bool held_ = false;
  bool dragging_ = false;
  bool catches_fling_ = false;
};

}  // namespace zv
