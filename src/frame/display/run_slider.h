#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace zv {

class Label;
class Slider;

// The state of an experience bar's animation, for whoever drives it.
struct RunSlider : Component {
  Slider* _slide = nullptr;
  Label* _label = nullptr;
  bool IsRuning = false;
  float Timer = 0;
  std::uint32_t NextExp = 0;
  int CurExp = 0;
  int GetExp = 0;
  std::uint16_t FakeLv = 0;
  int DRate = 0;
};

}  // namespace zv
