#pragma once

// The button that chooses what may be dragged. Its template is the piece `SlideButton`.
namespace zv {

class Node;

// Goes on to the next mode, tells the player and saves. Gives the new mode.
int AdvanceSlideMode();
// `indicator` has a child for each mode.
void ShowSlideMode(Node& indicator, int mode);

}  // namespace zv
