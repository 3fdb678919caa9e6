#pragma once

#include <string>

#include "platform/base/once.h"
#include "platform/scene/service.h"

namespace zv {

// Runs the tasks that belong to no screen. It lives as long as the game.
class CorutineInstance : public Service<CorutineInstance> {
 public:
  using OnIntCallback = Once<int>;

  // Runs the callback in a later frame, even after no delay. A component passes `Weak(...)`.
  static void TimeWaitEvent(Once<> callback, float seconds);
  static void TimeWaitEventInt(OnIntCallback callback, float seconds, int argument);

  void Wake() { Engine::Local<Handle<CorutineInstance>>() = this; }
};

}  // namespace zv
