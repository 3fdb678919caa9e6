#pragma once

#include "platform/engine.h"

namespace zv {

// Adds this frame to `timer`. Once that is above `interval`, it starts again and a step is due.
inline bool StepIsDue(float& timer, float interval) {
  timer += Engine::DeltaTime();
  if (timer <= interval) return false;
  timer = 0;
  return true;
}

}  // namespace zv
