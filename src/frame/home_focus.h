#pragma once

#include "platform/engine.h"

namespace zv {

// Whether the home scene takes touches. What covers it takes the focus away, and gives it back.
class HomeFocus {
 public:
  static bool IsFocus() { return Engine::Local<State>().focus; }
  static void SetFocus(bool focus) { Engine::Local<State>().focus = focus; }

 private:
  struct State {
    bool focus = false;
  };
};

}  // namespace zv
