#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/launch_options.h"
#include "platform/engine.h"
#include "platform/input/input_event.h"

namespace zv {

class MemoryRenderer;

struct DriverOptions {
  LaunchOptions launch;
  std::uint64_t seed = 1;
  std::string locale = "en";
  Date start_date;
  // Runs a server on this thread, once a frame. Without it the driver waits, in real time, for the
  // replies of a server that runs by itself.
  std::function<void()> pump_server;
};

// What the game has done that is not on the screen.
struct DriverEvents {
  std::vector<std::string> sounds;
  std::vector<std::string> urls;
  std::vector<std::string> log;
};

// The real client without a window, on a clock that moves only when told.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit Driver(DriverOptions options);
  // Ends the game as closing its window does.
  ~Driver();

  // With several drivers, this one's game is what `Engine` and every `Inst()` then mean. Running a
  // frame does the same.
  Engine& MakeCurrent();

  void Frame();
  void Wait(double seconds);
  Date Now() const;
  // The clock goes on from where it is, in frames of the new length.
  void SetFrameRate(int frames_per_second);
  double FrameSeconds() const { return 1.0 / frame_rate_; }

  // Each of these is an event and then one frame. Positions are in the design space.
  void Down(Vec2 position);
  void Move(Vec2 position);
  void Up();
  void Wheel(Vec2 position, float notches);
  void Press(Key key) { Post(KeyPress{key}); }
  void Type(std::string text) { Post(TextTyped{std::move(text)}); }
  void Post(InputEvent event);

  void Tap(Vec2 position);
  // Moves the held pointer in even steps, one a frame.
  void Glide(Vec2 to, int frames = 12);

  // Between the design space and window pixels from the top left.
  Vec2 FromWindow(Vec2 pixel) const;
  Transform ToWindow() const;

  // What has happened since the last TakeEvents.
  const DriverEvents& Events() const { return events_; }
  DriverEvents TakeEvents();
  bool WantsToQuit() const { return engine_->WantsToQuit(); }
  // Draws the frame into memory, as a window would.
  void Draw() { MakeCurrent().DrawFrame(); }
  bool Shot(const std::filesystem::path& file);

 private:
  void ListenToLog();
  void WaitForNetwork();
  Vec2 ToOutput(Vec2 position) const;

  DriverOptions options_;
  DriverEvents events_;
  int frame_rate_ = kFramesPerSecond;
  std::int64_t frames_ = 0;      // At that rate.
  std::int64_t earlier_ms_ = 0;  // Before the rate last changed.
  Vec2 pointer_{};
  std::unique_ptr<MemoryRenderer> renderer_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace zv
