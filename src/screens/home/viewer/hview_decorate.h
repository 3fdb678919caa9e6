#pragma once

#include "world/decorations/decorate_view.h"

namespace zv {

// A decoration in a visited home, where it is only to look at.
class HviewDecorate : public DecorateView {};

}  // namespace zv
