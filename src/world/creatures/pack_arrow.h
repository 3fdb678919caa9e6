#pragma once

#include "platform/scene/component.h"

namespace zv {

class Label;

// Shows the way to a gift box from the edge of the screen.
class PackArrow : public Component {
 public:
  void Show(const Component& target);
  void Close();
  bool PointsAt(const Component& target) const { return _target.Get() == &target.GetNode(); }

 private:
  friend Reflect<PackArrow>;

  void Update() override;

  Label* _text = nullptr;
  Node* _arrow = nullptr;
  Node* _left = nullptr;
  Node* _right = nullptr;
  Handle<Node> _target;
};

}  // namespace zv
