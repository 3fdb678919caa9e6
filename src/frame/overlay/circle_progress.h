#pragma once

#include "platform/base/once.h"
#include "platform/scene/component.h"

namespace zv {

class Label;
class Sprite;

// The ring that counts down while the pointer is held. Letting go early cancels the action.
class CircleProgress : public Component {
 public:
  using OnFinished = Once<>;

  void Show(Node& target, float seconds, std::string_view message, OnFinished on_finished);
  // Hides the ring; the countdown goes on.
  void Hidden() { _main->SetActive(false); }
  // Runs in place of the action when the hold was only a short tap.
  void AddClickEvent(OnFinished on_click) { onClick = std::move(on_click); }
  void Cancel();

 private:
  friend Reflect<CircleProgress>;

  void Update() override;
  void Refresh();

  Sprite* _progress = nullptr;
  Label* _sec = nullptr;
  Label* _msg = nullptr;
  Node* _main = nullptr;

  OnFinished onFinished;
  OnFinished onClick;
  Handle<Node> _stickTarget;
  bool isShow = false;
  float Timer = 0;
  float TimerMax = 0;
  float click_t = 0;
};

}  // namespace zv
