#include "frame/developer/xgui.h"
#include "platform/engine.h"
#include "platform/templates/schema.h"
#include "platform/widgets/immediate_gui.h"

namespace zv {

// Shows the frame rate of the last few seconds.
class SimpleFPSCal : public ImmediateGui {
  static constexpr float kInterval = 3;
  static constexpr float kStep = XGUI::_fixedDeltaTime;

  void OnGUI() override {
    for (uncounted_ += Engine::DeltaTime(); uncounted_ >= kStep; uncounted_ -= kStep) {
      XGUI::SetTimePassed(kStep);
    }
    XGUI::xLabelFPS(*this, kInterval);
  }

  float uncounted_ = 0;  // Seconds that do not yet make a whole step.
};

ZV_COMPONENT(SimpleFPSCal) {}

}  // namespace zv
