#pragma once

#include <string>
#include <variant>

#include "platform/base/geometry.h"

namespace zv {

enum class Key { Back, Space, Q, Enter, Backspace, Delete, Left, Right, Home, End };

// Positions are in the renderer's output pixels, from the top left.
struct PointerDown {
  Vec2 position{};
};

// Also sent while the pointer is not held down.
struct PointerMove {
  Vec2 position{};
};

struct PointerUp {
  Vec2 position{};
};

struct WheelTurn {
  Vec2 position{};
  float notches = 0;  // Up is positive.
};

struct KeyPress {
  Key key = Key::Back;
};

// Finished text: typed, confirmed in the input method, or pasted.
struct TextTyped {
  std::string text;
};

// What the input method is still composing. Each one replaces the last; an empty one ends it.
struct TextComposed {
  std::string text;
};

struct FocusChange {
  bool focused = false;
};

struct QuitRequest {};

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, WheelTurn, KeyPress, TextTyped,
                                TextComposed, FocusChange, QuitRequest>;

}  // namespace zv
