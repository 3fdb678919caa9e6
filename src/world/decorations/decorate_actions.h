#pragma once

namespace zv {

// What a tap on a decoration does, by its DecorationAction. An unknown one does nothing.
void RunDecorationAction(int action);

}  // namespace zv
