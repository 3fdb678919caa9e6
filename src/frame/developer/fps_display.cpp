/*
 * Draws a smoothed frame time and, when toggled on, the latest log lines. Start sets up the log
 * callback and the text size that OnGUI later uses. Lines are gathered even while the log is
 * switched off, so turning it on shows what came before.
 */
#include "frame/developer/fps_display.h"

#include "frame/format.h"
#include "platform/engine.h"
#include "platform/templates/schema.h"

namespace zv {
namespace {

constexpr int kFrameRate = 60;
constexpr float kSmoothing = 0.1f;
constexpr int kLinesToAScreen = 50;
constexpr std::size_t kMaxLogLines = 31;
constexpr Rect kToggleArea{{200, 0}, {300, 30}};
constexpr Vec2 kLogOffset{0, 40};

std::string_view PrefixOf(LogType type) {
  if (type == LogType::Error) return "[ERROR]";
  return type == LogType::Warning ? "[WARNING]" : "";
}

}  // namespace

ZV_COMPONENT(FPSDisplay) {
  ZV_PROPERTIES(TFR, UnUse);
}

void FPSDisplay::HandleLog(std::string_view message, std::string_view, LogType type) {
  // Dropping the oldest line first keeps the queue at 31 or fewer.
  if (_log.size() == kMaxLogLines) _log.pop_front();
  _log.push_back(fmt::format("{}{}\n", PrefixOf(type), message));
}

void FPSDisplay::Start() {
  // Comes before the UnUse check, so the frame rate is set even if the display then removes
  // itself.
  if (TFR) Engine::SetTargetFrameRate(kFrameRate);
  if (UnUse) {
    DestroyComponent();
    return;
  }
  Log::SetCallback(
      Weak([this](LogType type, std::string_view line) { HandleLog(line, "", type); }));
  // A screen 1080 high gives 21.6, rounded down to 21.
  style.size = std::floor(ScreenSize().y / kLinesToAScreen);
  rect = {{0, 0}, {ScreenSize().x, style.size}};
}

void FPSDisplay::OnGUI() {
  // Moves a tenth of the way to the newest frame time: from 0.016, a frame of 0.036 gives 0.018,
  // so one slow frame barely shows.
  deltaTime += (Engine::DeltaTime() - deltaTime) * kSmoothing;
  const std::string line = fmt::format("{} ms ({} fps)", FormatFixed(deltaTime * 1000, 1),
                                       FormatFixed(Ratio(1, deltaTime), 0));
  GuiLabel(rect, line, style.size);
  EnableLog = GuiToggle(kToggleArea, EnableLog, "Debug");
  if (EnableLog) DrawLog();
}

void FPSDisplay::DrawLog() {
  std::string lines;
  for (const std::string& line : _log) lines += line;
  GuiLabel({rect.min + kLogOffset, rect.max + kLogOffset}, lines, style.size);
}

}  // namespace zv
