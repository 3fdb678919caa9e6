#pragma once

namespace zv {

class WireObject;

// The player takes the answer's "exp" and "lv", and a new level is announced.
void TakeExperience(const WireObject& answer);

}  // namespace zv
