#pragma once

#include <deque>

#include "platform/input/input_event.h"
#include "platform/input/pointer_router.h"

namespace zv {

class InputField;
class Scene;

// The state of the pointer and the keys in the current frame.
class Input {
 public:
  explicit Input(Scene& scene);

  // The event takes effect at the start of a coming frame.
  void Post(InputEvent event) { queue_.push_back(std::move(event)); }
  void BeginFrame();

  // In world units.
  Vec2 PointerPosition() const { return position_ / kLocalUnitsPerWorldUnit; }
  // During this frame, in local units.
  Vec2 PointerMovement() const { return movement_; }
  bool IsPointerHeld() const { return held_; }
  bool PointerWentDown() const { return went_down_; }
  bool PointerWentUp() const { return went_up_; }
  // Whether the latest press has moved too far to be a tap.
  bool IsDragging() const { return router_.IsDragging(); }
  // Whether the latest press landed on `node` or below it, and not on something in front.
  bool PressBeganWithin(const Node& node) const;
  bool KeyWentDown(Key key) const { return keys_ & 1u << static_cast<int>(key); }

  const PointerRouter& Router() const { return router_; }

  // The field that receives typing.
  InputField* FocusedField() const;
  void Focus(InputField* field);

 private:
  void Apply(const PointerDown& event);
  void Apply(const PointerMove& event);
  void Apply(const PointerUp& event);
  void Apply(const WheelTurn& event);
  void Apply(const KeyPress& event);
  void Apply(const TextTyped& event);
  void Apply(const TextComposed& event);
  void Apply(const FocusChange& event);
  void Apply(const QuitRequest& event);
  void MoveTo(Vec2 pixel);
  void Release(bool interrupted);

  Scene& scene_;
  PointerRouter router_;
  std::deque<InputEvent> queue_;
  Handle<InputField> focused_;
  Vec2 position_{};
  Vec2 movement_{};
  bool held_ = false;
  bool went_down_ = false;
  bool went_up_ = false;
  unsigned keys_ = 0;
};

}  // namespace zv
