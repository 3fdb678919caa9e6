#pragma once

#include <cstdint>
#include <string>

namespace zv {

class ImmediateGui;

// The measurement behind XGUI. An engine has one.
class XGUIAbstract {
 public:
  // The client has no physics; this is the step in which the measurement counts time.
  static constexpr float _fixedDeltaTime = 0.02f;

  // 0 clears the time. Any other value adds one step to it.
  static void SetTimePassed(float value);

 protected:
  static XGUIAbstract& Get();

 private:
  friend class XGUI;

  float _timePassed = 0;
  std::uint64_t framesPassed = 0;  // At the last measurement.
  float framesPerSecond = 0;
  float _interval = 1;
};

// The frame rate, averaged over an interval.
class XGUI : public XGUIAbstract {
 public:
  static void xLabelFPS(ImmediateGui& gui, float interval = 1);
  static std::string calculateFPS();
};

}  // namespace zv
