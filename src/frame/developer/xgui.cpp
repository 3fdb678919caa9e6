/*
 * Measures the frame rate: steps of time add up in the engine's one meter, and once they reach the
 * interval, the frames counted since the last measurement are divided by them.
 */
#include "frame/developer/xgui.h"

#include "frame/format.h"
#include "platform/engine.h"
#include "platform/widgets/immediate_gui.h"

namespace zv {
namespace {

constexpr Rect kLabelArea{{0, 0}, {100, 50}};

}  // namespace

void XGUIAbstract::SetTimePassed(float value) {
  Get()._timePassed = value == 0 ? 0 : Get()._timePassed + _fixedDeltaTime;
}

XGUIAbstract& XGUIAbstract::Get() {
  return Engine::Local<XGUIAbstract>();
}

void XGUI::xLabelFPS(ImmediateGui& gui, float interval) {
  Get()._interval = interval;
  gui.GuiLabel(kLabelArea, calculateFPS());
}

std::string XGUI::calculateFPS() {
  XGUIAbstract& meter = Get();
  // Until the interval is full, the last rate stays on show. 150 frames in 3 seconds give "50.00".
  if (meter._timePassed >= meter._interval) {
    const auto frames = static_cast<float>(Engine::FrameCount() - meter.framesPassed);
    meter.framesPerSecond = Ratio(frames, meter._timePassed);
    meter.framesPassed = Engine::FrameCount();
    SetTimePassed(0);
  }
  return FormatFixed(meter.framesPerSecond);
}

}  // namespace zv
