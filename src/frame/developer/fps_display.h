#pragma once

#include <deque>

#include "platform/base/log.h"
#include "platform/widgets/immediate_gui.h"

namespace zv {

// Shows the smoothed frame time, and below it the last lines of the log.
class FPSDisplay : public ImmediateGui {
 public:
  void HandleLog(std::string_view message, std::string_view stack_trace, LogType type);

 private:
  friend Reflect<FPSDisplay>;

  void Start() override;
  void OnGUI() override;
  void DrawLog();

  bool TFR = false;    // Asks for 60 frames a second.
  bool UnUse = false;  // Removes itself at the start.
  bool EnableLog = true;
  float deltaTime = 0;
  TextStyle style;
  Rect rect;
  std::deque<std::string> _log;
};

}  // namespace zv
