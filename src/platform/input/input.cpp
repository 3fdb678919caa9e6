#include "platform/input/input.h"

#include "platform/engine.h"
#include "platform/render/viewport.h"
#include "platform/scene/scene.h"
#include "platform/widgets/input_field.h"

namespace zv {

Input::Input(Scene& scene) : scene_(scene), router_(scene.Root()) {}

void Input::BeginFrame() {
  movement_ = {};
  went_down_ = went_up_ = false;
  keys_ = 0;
  // A press and its release never share a frame, so that frame steps see both where they happened.
  while (!queue_.empty() && !went_down_ && !went_up_) {
    const InputEvent event = std::move(queue_.front());
    queue_.pop_front();
    std::visit([this](const auto& each) { Apply(each); }, event);
  }
}

bool Input::PressBeganWithin(const Node& node) const {
  return router_.Pressed() && router_.Pressed()->IsWithin(node);
}

InputField* Input::FocusedField() const {
  return focused_.Get();
}

void Input::Focus(InputField* field) {
  // What was being composed belongs to the input method, which now serves another field.
  if (focused_ && focused_.Get() != field) focused_->OnComposed({});
  focused_ = field;
}

void Input::Apply(const PointerDown& event) {
  position_ = Engine::GetViewport().ToDesignSpace(event.position);
  held_ = went_down_ = true;
  router_.Down(position_);
}

void Input::Apply(const PointerMove& event) {
  MoveTo(event.position);
}

void Input::Apply(const PointerUp& event) {
  MoveTo(event.position);
  Release(false);
}

void Input::Apply(const WheelTurn& event) {
  router_.Wheel(Engine::GetViewport().ToDesignSpace(event.position), event.notches);
}

void Input::Apply(const KeyPress& event) {
  if (focused_ && event.key != Key::Back) {
    focused_->OnKey(event.key);
  } else {
    keys_ |= 1u << static_cast<int>(event.key);
  }
}

void Input::Apply(const TextTyped& event) {
  if (focused_) focused_->OnTyped(event.text);
}

void Input::Apply(const TextComposed& event) {
  if (focused_) focused_->OnComposed(event.text);
}

void Input::Apply(const FocusChange& event) {
  if (!event.focused) Release(true);
  scene_.NotifyFocus(event.focused);
}

void Input::Apply(const QuitRequest&) {
  Engine::Quit();
}

void Input::MoveTo(Vec2 pixel) {
  const Vec2 position = Engine::GetViewport().ToDesignSpace(pixel);
  movement_ += position - std::exchange(position_, position);
  router_.Move(position);
}

void Input::Release(bool interrupted) {
  if (!std::exchange(held_, false)) return;
  went_up_ = true;
  router_.Up(interrupted);
}

}  // namespace zv
