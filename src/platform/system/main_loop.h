#pragma once

#include <functional>

#include "platform/engine.h"

namespace zv {

class Window;

Date SystemDate();

// Runs frames in real time until the game or the player ends it, sleeping in between.
// `once_shown` runs after the first frame is drawn.
void RunMainLoop(Engine& engine, Window& window, const std::function<void()>& once_shown = {});

}  // namespace zv
