#pragma once

#include "platform/base/once.h"

namespace zv {

// Runs `then` once the registry's head list is there: at once, or after asking the server behind
// the busy indicator. A refusal shows its hint and runs `on_refused`. Pass both through Weak.
void WithHeadList(Once<> then, Once<> on_refused = {});

}  // namespace zv
