/*
 * Collects log lines into one coloured text and shows it in a scrolling label. Start hooks
 * HandleLog into the log if DebugActive is set, and clears the log's callback otherwise. The text
 * sits in engine storage and not in the component, while the counters that hide types belong to
 * each component.
 */
#include "frame/developer/debug_log.h"

#include "platform/base/utf8.h"
#include "platform/engine.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"

namespace zv {
namespace {

constexpr int kMaxConsoleLength = 18000;

struct Console {
  std::string text;
};

std::string_view ColorTagOf(LogType type) {
  if (type == LogType::Error || type == LogType::Exception) return "[FF0000]";
  return type == LogType::Warning ? "[FFFF00]" : "[FFFFFF]";
}

}  // namespace

ZV_COMPONENT(DebugLog) {
  ZV_PROPERTIES(DebugActive);
  ZV_LINKS(logText, scrollBar, scrollView);
  ZV_HANDLERS(ToggleError, ToggleException, ToggleLog, LogClear, FollowScrollBar, FollowScrollView);
}

std::string& DebugLog::myLog() {
  return Engine::Local<Console>().text;
}

void DebugLog::HandleLog(std::string_view message, std::string_view stack_trace, LogType type) {
  if (Hides(type)) return;
  output = message;
  stack = stack_trace;
  myLog().append("\n").append(ColorTagOf(type)).append(message);
  // Past the limit the whole text goes, the new line included, not just the oldest lines.
  if (Utf8::Utf16Length(myLog()) > kMaxConsoleLength) myLog().clear();

  ShowConsole();
  // Must follow ShowConsole, which resets the scroll position; this brings the newest line into
  // view.
  scrollView->SetProgress(1);
  scrollBar->SetValue(1);
}

void DebugLog::LogClear() {
  myLog().clear();
  ShowConsole();
}

void DebugLog::Start() {
  if (DebugActive) {
    Log::SetCallback(
        Weak([this](LogType type, std::string_view line) { HandleLog(line, "", type); }));
  } else {
    Log::SetCallback(nullptr);
  }
}

bool DebugLog::Hides(LogType type) const {
  // An odd count hides the type, so a second press shows it again. Lines that arrived meanwhile
  // were not stored and do not come back. Warnings have no counter and are shown regardless.
  return (type == LogType::Error && ErrorCount % 2 != 0) ||
         (type == LogType::Exception && ExceptionCount % 2 != 0) ||
         (type == LogType::Log && logCount % 2 != 0);
}

void DebugLog::ShowConsole() {
  logText->SetText(myLog());
  scrollView->ResetPosition();
}

void DebugLog::FollowScrollBar() {
  scrollView->SetProgress(scrollBar->Value());
}

void DebugLog::FollowScrollView() {
  scrollBar->SetValue(scrollView->Progress());
}

}  // namespace zv
