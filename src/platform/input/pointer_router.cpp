#include "platform/input/pointer_router.h"

#include <algorithm>

#include "platform/input/pointer_listener.h"
#include "platform/scene/child_strips.h"
#include "platform/scene/component.h"

namespace zv {
namespace {

// How far a finger may wander and still tap.
constexpr float kTapSlop = 28;
// Spared around a group's reach for the rounding of the tests below it.
constexpr float kSlack = 1;

template <class Method, class... Args>
void Tell(const Handle<Node>& node, Method method, Args... args) {
  if (!node) return;
  for (PointerListener* listener : node->GetAll<PointerListener>()) {
    if (node) (listener->*method)(args...);
  }
}

template <class Predicate>
Node* NearestListening(Node* node, Predicate accepts) {
  while (node && std::ranges::none_of(node->GetAll<PointerListener>(), accepts)) {
    node = node->Parent();
  }
  return node;
}

}  // namespace

void PointerRouter::Down(Vec2 position) {
  if (held_) Up(true);
  held_ = true;
  dragging_ = false;
  press_position_ = position_ = position;
  pressed_ = NodeAt(position);
  catches_fling_ = NearestListening(pressed_.Get(), &PointerListener::IsCoasting) != nullptr;
  Hover(pressed_.Get());
  Tell(pressed_, &PointerListener::OnPress, position);
}

void PointerRouter::Move(Vec2 position) {
  const Vec2 from = std::exchange(position_, position);
  if (!held_) return;
  Hover(NodeAt(position));
  if (!dragging_ && Distance(position, press_position_) > kTapSlop) {
    BeginDrag(position - press_position_);
  }
  Tell(dragged_, &PointerListener::OnDrag, from, position);
}

void PointerRouter::Up(bool interrupted) {
  if (!std::exchange(held_, false)) return;
  Tell(std::exchange(dragged_, nullptr), &PointerListener::OnDragEnd);
  Tell(pressed_, &PointerListener::OnRelease);
  // A window that opened over a held button takes the tap away from it.
  if (!interrupted && !dragging_ && !catches_fling_ && pressed_ &&
      NodeAt(press_position_) == pressed_.Get()) {
    Tell(pressed_, &PointerListener::OnTap);
  }
  Hover(nullptr);
}

void PointerRouter::Wheel(Vec2 position, float notches) {
  NearestListening(NodeAt(position),
                   [notches](PointerListener* listener) { return listener->OnWheel(notches); });
}

Node* PointerRouter::NodeAt(Vec2 position) const {
  return Rect::Around({}, kDesignSize).Contains(position) ? NodeAt(root_, {}, position) : nullptr;
}

Node* PointerRouter::NodeAt(Node& node, const Transform& parent_to_design, Vec2 position) {
  if (!node.shown_) return nullptr;
  const Transform to_design = parent_to_design * node.local_;
  const bool inside = to_design.Apply(node.Area()).Contains(position);
  if (node.clips_ && !inside) return nullptr;
  if (const Rect* reach = node.Reach()) {
    const Rect box = to_design.Apply(*reach);
    if (!Rect{box.min - kSlack, box.max + kSlack}.Contains(position)) return nullptr;
  }

  const std::vector<Node*>& children = node.DrawOrder();
  const ChildStrips* strips = node.Strips();
  if (const auto* near = strips ? strips->Near(to_design, {position, position}, kSlack) : nullptr) {
    for (auto i = near->rbegin(); i != near->rend(); ++i) {
      if (Node* hit = NodeAt(*children[*i], to_design, position)) return hit;
    }
  } else {
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (Node* hit = NodeAt(**child, to_design, position)) return hit;
    }
  }
  const bool takes =
      inside && node.has_pointer_listener_ &&
      std::ranges::any_of(node.GetAll<PointerListener>(), &PointerListener::TakesPointer);
  return takes ? &node : nullptr;
}

void PointerRouter::Hover(Node* node) {
  if (node == hovered_.Get()) return;
  Tell(std::exchange(hovered_, node), &PointerListener::OnHover, false);
  Tell(hovered_, &PointerListener::OnHover, true);
}

void PointerRouter::BeginDrag(Vec2 direction) {
  dragging_ = true;
  dragged_ = NearestListening(pressed_.Get(), [direction](const PointerListener* listener) {
    return listener->TakesDrag(direction);
  });
}

}  // namespace zv
