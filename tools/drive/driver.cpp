/*
 * Runs the game in-process without a window: the constructor starts an engine on a memory
 * renderer, with an audio player and a link opener that write down what they are asked for. An
 * input call goes through Post, which queues one event and then runs one frame. Frame selects this
 * driver's engine, waits for the network, counts the frame and steps the game by a fixed length.
 * The clock is worked out from that count, so it stands still between frames. Sounds, links and
 * log lines gather in events_ until TakeEvents empties it.
 */
#include "tools/drive/driver.h"

#include "app/game.h"
#include "platform/base/log.h"
#include "platform/http/http_client.h"
#include "platform/input/input.h"
#include "platform/render/memory_renderer.h"
#include "platform/render/viewport.h"
#include "platform/socket/socket_hub.h"

namespace zv {
namespace {

constexpr float kHttpPatienceSeconds = 5;
constexpr float kSocketPatienceSeconds = 2;

class RecordingAudio : public SilentAudio {
 public:
  // Refers to a list inside the driver's events_, which TakeEvents empties in place, so the
  // reference stays good.
  explicit RecordingAudio(std::vector<std::string>& sounds) : sounds_(sounds) {}

  void PlayEffect(const AudioClip& clip, float) override { sounds_.push_back(clip.file.stem()); }
  void PlayMusic(const AudioClip& clip) override { sounds_.push_back(clip.file.stem()); }

 private:
  std::vector<std::string>& sounds_;
};

class RecordingLinks : public LinkOpener {
 public:
  explicit RecordingLinks(std::vector<std::string>& urls) : urls_(urls) {}

 private:
  bool Launch(const std::string& url) override {
    urls_.push_back(url);
    return true;
  }

  std::vector<std::string>& urls_;
};

}  // namespace

Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      renderer_(std::make_unique<MemoryRenderer>(options_.launch.width, options_.launch.height)) {
  ListenToLog();
  try {
    engine_ = StartGame(options_.launch, {.renderer = *renderer_,
                                          .device = {LanguageFromLocale(options_.locale)},
                                          .seed = options_.seed,
                                          .now = [this] { return Now(); },
                                          .audio = std::make_unique<RecordingAudio>(events_.sounds),
                                          .links = std::make_unique<RecordingLinks>(events_.urls)});
  } catch (...) {
    // A constructor that throws gets no destructor call, and the sink holds `this`.
    Log::SetSink(nullptr);
    throw;
  }
}

Driver::~Driver() {
  MakeCurrent().Shutdown();
  engine_.reset();
  Log::SetSink(nullptr);
}

Engine& Driver::MakeCurrent() {
  ListenToLog();
  engine_->MakeCurrent();
  return *engine_;
}

void Driver::Frame() {
  MakeCurrent();
  WaitForNetwork();
  // Counted first, so that Now gives the end of the frame while the game runs it.
  ++frames_;
  engine_->RunFrame(static_cast<float>(FrameSeconds()));
}

void Driver::Wait(double seconds) {
  for (auto frames = std::llround(seconds * frame_rate_); frames > 0; --frames) Frame();
}

Date Driver::Now() const {
  // Dividing the total, instead of adding up rounded frames, keeps errors from piling up: at 60 a
  // second, frames 1, 2 and 3 end at 16, 33 and 50 ms.
  return {options_.start_date.unix_ms + earlier_ms_ + frames_ * 1000 / frame_rate_,
          options_.start_date.utc_offset_ms};
}

void Driver::SetFrameRate(int frames_per_second) {
  // The time so far must be booked at the old rate before that is replaced: 90 frames at 60 a
  // second become 1500 ms.
  earlier_ms_ += frames_ * 1000 / frame_rate_;
  frames_ = 0;
  frame_rate_ = frames_per_second;
}

void Driver::Down(Vec2 position) {
  pointer_ = position;
  Post(PointerDown{ToOutput(position)});
}

void Driver::Move(Vec2 position) {
  pointer_ = position;
  Post(PointerMove{ToOutput(position)});
}

void Driver::Up() {
  Post(PointerUp{ToOutput(pointer_)});
}

void Driver::Wheel(Vec2 position, float notches) {
  Post(WheelTurn{ToOutput(position), notches});
}

void Driver::Post(InputEvent event) {
  // Engine::GetInput answers for the current engine, so this must come first.
  MakeCurrent();
  Engine::GetInput().Post(std::move(event));
  Frame();
}

void Driver::Tap(Vec2 position) {
  Down(position);
  Up();
}

void Driver::Glide(Vec2 to, int frames) {
  // Each step covers 1/left of the way that remains: from 0 to 12 in 3 frames, it stops at 4, 8
  // and 12.
  for (int left = frames; left > 0; --left)
    Move(pointer_ + (to - pointer_) / static_cast<float>(left));
}

Vec2 Driver::FromWindow(Vec2 pixel) const {
  return ToWindow().Unapply(pixel);
}

Transform Driver::ToWindow() const {
  return Viewport({options_.launch.width, options_.launch.height}).ToPixels();
}

DriverEvents Driver::TakeEvents() {
  return std::exchange(events_, {});
}

bool Driver::Shot(const std::filesystem::path& file) {
  MakeCurrent().DrawFrame();
  return renderer_->Snapshot().SavePng(file);
}

void Driver::ListenToLog() {
  Log::SetSink([this](LogType, std::string_view line) { events_.log.emplace_back(line); });
}

// Virtual time would otherwise run far ahead of every reply.
void Driver::WaitForNetwork() {
  Engine::GetHttp().WaitUntilIdle(kHttpPatienceSeconds);
  if (options_.pump_server) {
    options_.pump_server();
  } else {
    Engine::GetSockets().Settle(kSocketPatienceSeconds);
  }
}

Vec2 Driver::ToOutput(Vec2 position) const {
  return Viewport(renderer_->OutputSize()).ToPixels().Apply(position);
}

}  // namespace zv
