#pragma once

#include <string_view>

#include "frame/ui_singleton.h"

namespace zv {

class Label;
class TweenScale;

// A message that the game server pushes to everyone.
class UI_SystemMsg : public UISingleton<UI_SystemMsg> {
 public:
  using UISingleton::Show;
  // The empty text withdraws the message.
  void Show(std::string_view text);

 private:
  friend Reflect<UI_SystemMsg>;

  Label* _content = nullptr;
  TweenScale* _scale = nullptr;
};

}  // namespace zv
