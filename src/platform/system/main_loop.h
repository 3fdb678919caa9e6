#pragma once

#include "platform/engine.h"

namespace zv {

class Window;

Date SystemDate();

// Runs frames in real time until the game or the player ends it, sleeping in between.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace zv
