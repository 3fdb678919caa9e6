#pragma once

#include "platform/base/geometry.h"

namespace zv {

class Node;

// A random world position for a creature without a place, at most `reach` to either side.
Vec2 ScatterAround(const Node& middle, Vec2 reach);

}  // namespace zv
