#pragma once

#include <optional>

#include "platform/input/input_event.h"

union SDL_Event;

namespace zv {

// None for an event that the game does not use. `density` is output pixels to a window unit.
// While the player is `typing`, keys that make text arrive only as that text.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 density, bool typing);

}  // namespace zv
