/*
 * Drives the engine in real time. Each pass posts the waiting input, runs a frame with the time
 * since the last pass began, updates text input, draws unless minimised, and sleeps out the rest
 * of the frame. The engine is shut down once it wants to quit.
 */
#include "platform/system/main_loop.h"

#include <chrono>
#include <ctime>
#include <thread>
#include <utility>

#include "platform/input/input.h"
#include "platform/render/viewport.h"
#include "platform/system/window.h"
#include "platform/widgets/input_field.h"

namespace zv {
namespace {

using Clock = std::chrono::steady_clock;
using FloatSeconds = std::chrono::duration<float>;

// After a stall, the game goes on from where it was and does not leap.
constexpr float kLongestFrame = 0.25f;
constexpr int kMinimisedFrameRate = 10;

// The focused field's area in output pixels, the unit that Window::SetTextInput converts from;
// none when nothing has focus.
std::optional<Rect> TypingArea() {
  const InputField* field = Engine::GetInput().FocusedField();
  if (!field) return std::nullopt;
  const Node& node = field->GetNode();
  return (Engine::GetViewport().ToPixels() * node.ToDesignSpace()).Apply(node.Area());
}

}  // namespace

Date SystemDate() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Both numbers are in milliseconds: an offset of two hours is 7200 seconds, stored as 7200000.
  return {std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count(),
          local.tm_gmtoff * 1000};
}

void RunMainLoop(Engine& engine, Window& window, const std::function<void()>& once_shown) {
  Clock::time_point previous = Clock::now();
  bool shown = false;
  while (!engine.WantsToQuit()) {
    const Clock::time_point start = Clock::now();
    while (std::optional<InputEvent> event = window.PollEvent()) {
      Engine::GetInput().Post(std::move(*event));
    }
    engine.RunFrame(std::min(FloatSeconds(start - previous).count(), kLongestFrame));
    // Measured from start to start, so the time spent working and sleeping counts towards the next
    // step.
    previous = start;
    // Comes after RunFrame, so that focus changed by this frame counts at once.
    window.SetTextInput(TypingArea());

    const bool minimised = window.IsMinimised();
    if (!minimised) engine.DrawFrame();
    // The exchange is reached only after a drawn frame, so a window that starts minimised delays
    // the callback until it is first drawn.
    if (!minimised && once_shown && !std::exchange(shown, true)) once_shown();
    // Just short of a whole frame, so that a display that paces the frames is never missed.
    const FloatSeconds frame(0.97f / (minimised ? kMinimisedFrameRate : engine.TargetFrameRate()));
    // At 60 frames a second this is about 16.2 of 16.7 ms after the start. A frame that overran
    // does not sleep.
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(frame));
  }
  engine.Shutdown();
}

}  // namespace zv
