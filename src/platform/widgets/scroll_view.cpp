/*
 * Moves the content by an offset along the axis, from 0 at its first edge to Range() at its far
 * end. OnDrag moves it at once and adds up the steps, from which Update gets the speed for
 * coasting after release. The wheel and CenterOn only set a goal, which Update glides to and which
 * goes before coasting. Offset() is read back from the content's position, so there is no second
 * copy to keep in step.
 */
#include "platform/widgets/scroll_view.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/templates/schema.h"

namespace zv {
namespace {

constexpr float kFriction = 4;  // Per second, like the next two.
constexpr float kGlideRate = 14;
constexpr float kVelocitySmoothing = 25;
constexpr float kRestSpeed = 10;
constexpr float kCoastingSpeed = 900;
constexpr float kOverscrollGive = 0.35f;
constexpr float kWheelStep = 190;

// The share of the way that an exponential approach covers in this frame.
float Approach(float rate) {
  // Does not depend on the frame rate: two frames of half the length leave the same rest as one
  // whole frame.
  return 1 - std::exp(-rate * Engine::DeltaTime());
}

}  // namespace

ZV_COMPONENT(ScrollView) {
  schema.SetForm(ComponentType::Form::Element);
  schema.Extends<Panel>();
  schema.Choice<bool>("axis", {{"x", true}, {"y", false}}, &ScrollView::horizontal_);
  schema.Property("start", &ScrollView::start_);
  schema.Property("moved", &ScrollView::moved_);
}

float ScrollView::Progress() const {
  // Content that fits has a range of 0, which must not be divided by.
  return Range() > 0 ? Offset() / Range() : 0;
}

void ScrollView::SetProgress(float progress) {
  // Left in place, the old speed or goal would carry the content off again in the next Update.
  velocity_ = 0;
  goal_.reset();
  MoveTo(progress * Range());
}

void ScrollView::CenterOn(const Node& node) {
  const Vec2 centre =
      GetNode().ToDesignSpace().Unapply(node.ToDesignSpace().Apply(node.Area().Centre()));
  // A node 100 below the middle adds 100 to the offset; the clamp keeps the ends of the content
  // from coming inside the view.
  goal_ = std::clamp(Offset() + Along(GetNode().Area().Centre() - centre), 0.f, Range());
  velocity_ = 0;
}

void ScrollView::HoldUntilRelease() {
  held_ = Engine::GetInput().IsPointerHeld();
  velocity_ = dragged_this_frame_ = 0;
  goal_.reset();
}

void ScrollView::HoldAround(const Node& node) {
  for (const Node* outer = node.Parent(); outer; outer = outer->Parent()) {
    if (auto* view = outer->Get<ScrollView>()) return view->HoldUntilRelease();
  }
}

bool ScrollView::TakesDrag(Vec2) const {
  return CanMove();
}

void ScrollView::OnDrag(Vec2 from, Vec2 to) {
  if (!CanMove()) {
    velocity_ = 0;
    return;
  }
  const Transform to_design = GetNode().ToDesignSpace();
  float step = Along(to_design.Unapply(to) - to_design.Unapply(from));
  // A list gives a little beyond its ends; a room would show what lies behind it.
  const float wanted = Offset() + step;
  const float inside = std::clamp(wanted, 0.f, Range());
  // At offset 0, a step of -20 moves a vertical list by -7 and a horizontal one not at all.
  if (wanted != inside) step = horizontal_ ? inside - Offset() : step * kOverscrollGive;

  dragging_ = true;
  goal_.reset();
  // Added up, as several drags may come before the next Update.
  dragged_this_frame_ += step;
  MoveTo(Offset() + step);
}

bool ScrollView::IsCoasting() const {
  return CanMove() && std::abs(velocity_) > kCoastingSpeed && Offset() > 1 &&
         Offset() < Range() - 1;
}

bool ScrollView::OnWheel(float notches) {
  if (!CanMove()) return false;
  // Counts from the goal already set, so that quick notches add up instead of starting again from
  // the current offset.
  goal_ = std::clamp(goal_.value_or(Offset()) - notches * kWheelStep, 0.f, Range());
  velocity_ = 0;
  return true;
}

void ScrollView::Awake() {
  // Place, not MoveTo: the first position is no move and emits nothing.
  Place(start_ * Range());
}

void ScrollView::Update() {
  const Input& input = Engine::GetInput();
  if (!input.IsPointerHeld()) held_ = false;

  const float seconds = Engine::DeltaTime();
  const float offset = Offset();
  const float dragged = std::exchange(dragged_this_frame_, 0.f);
  if (dragging_) {
    // A finger that rests adds steps of 0, so the speed dies away before the release. A frame of
    // no length is left out, as it can't be divided by.
    if (seconds > 0) velocity_ += (dragged / seconds - velocity_) * Approach(kVelocitySmoothing);
    return;
  }

  // Asked here, since a press on a row that is a button never reaches this node.
  if (input.PointerWentDown() && input.PressBeganWithin(GetNode())) velocity_ = 0;

  // Without a goal this is the offset brought into range, so a list pulled to 520 of 500 glides
  // back to 500.
  const float goal = std::clamp(goal_.value_or(offset), 0.f, Range());
  if (std::abs(goal - offset) > 0.5f) {
    velocity_ = 0;
    MoveTo(offset + (goal - offset) * Approach(kGlideRate));
  } else if (std::abs(velocity_) > kRestSpeed) {
    MoveTo(std::clamp(offset + velocity_ * seconds, 0.f, Range()));
    velocity_ *= 1 - Approach(kFriction);
  } else if (std::exchange(goal_, std::nullopt)) {
    // Less than half a unit is left: land exactly, once, as the goal is now cleared.
    MoveTo(goal);
  }
}

// Where the content stands when its first edge meets the panel's.
float ScrollView::Origin() const {
  const Rect view = GetNode().Area();
  const Rect content = Content().Area();
  return Along({view.min.x - content.min.x, view.max.y - content.max.y});
}

float ScrollView::Range() const {
  const Vec2 excess = Content().Size() - GetNode().Size();
  return std::max(0.f, horizontal_ ? excess.x : excess.y);
}

void ScrollView::Place(float offset) {
  Vec2 position = Content().LocalPosition();
  // The inverse of Offset(): with an origin of 300, an offset of 40 puts a vertical content at y =
  // 340.
  const float along = Origin() + offset;
  (horizontal_ ? position.x : position.y) = horizontal_ ? -along : along;
  Content().SetLocalPosition(position);
}

void ScrollView::MoveTo(float offset) {
  Place(offset);
  moved_.Emit(GetNode());
}

}  // namespace zv
