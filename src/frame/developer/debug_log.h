#pragma once

#include "platform/base/log.h"
#include "platform/scene/component.h"

namespace zv {

class Label;
class ScrollView;
class Slider;

// A console that shows the log inside the game.
class DebugLog : public Component {
 public:
  static std::string& myLog();

  void HandleLog(std::string_view message, std::string_view stack_trace, LogType type);
  // Each hides new lines of its type, or shows them again.
  void ToggleError() { ++ErrorCount; }
  void ToggleException() { ++ExceptionCount; }
  void ToggleLog() { ++logCount; }
  void LogClear();

  // Of the latest line that was shown.
  std::string output;
  std::string stack;

 private:
  friend Reflect<DebugLog>;

  void Start() override;
  bool Hides(LogType type) const;
  void ShowConsole();
  void FollowScrollBar();
  void FollowScrollView();

  bool DebugActive = false;
  int logCount = 0;
  int ErrorCount = 0;
  int ExceptionCount = 0;
  Label* logText = nullptr;
  Slider* scrollBar = nullptr;
  ScrollView* scrollView = nullptr;
};

}  // namespace zv
