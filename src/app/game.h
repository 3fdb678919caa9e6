#pragma once

#include <memory>

#include "app/launch_options.h"
#include "platform/engine_setup.h"

namespace zv {

// An engine with the game's first scene in it. `setup` brings the devices, the clock and the seed;
// its folders and credential store come from `options`.
std::unique_ptr<Engine> StartGame(const LaunchOptions& options, EngineSetup setup);

}  // namespace zv
