/*
 * Measures the processor time of frames in a crowded home, drawn into memory without a window.
 * ScrollingHome moves the room from end to end and sets the home's frames beside a Floor that
 * turns the same sprites into vertices. IdleHome leaves the game alone and counts what its frames
 * allocate. In both, the CrowdedGame must be built before the home or the counter is read.
 */
#include <benchmark/benchmark.h>

#include "platform/render/canvas.h"
#include "platform/render/memory_renderer.h"
#include "platform/widgets/scroll_view.h"
#include "screens/home/main/home_room.h"
#include "screens/home/main/ui_main.h"
#include "support/allocations.h"
#include "tools/bench/clocks.h"
#include "tools/bench/crowded_game.h"
#include "tools/bench/floor.h"

namespace zv::bench {
namespace {

constexpr int kSweepFrames = 2 * kFramesPerSecond;
constexpr int kSweeps = 40;
constexpr int kIdleFrames = 10 * kFramesPerSecond;

// The crowd is multiplied before it is divided, since percent / 100 alone would be 0 for 25 or 50.
Crowd ScaledCrowd(int percent) {
  const Crowd full;
  return {full.creatures * percent / 100, full.decorations * percent / 100,
          full.droppings * percent / 100};
}

// The mean time of a frame, while the room scrolls from one end to the other.
double Sweep(auto frame) {
  return CpuSeconds([&] {
           // The last i is kSweepFrames - 1, so progress ends at exactly 1.
           for (int i = 0; i < kSweepFrames; ++i) frame(static_cast<float>(i) / (kSweepFrames - 1));
         }) /
         kSweepFrames;
}

// The home and the floor take turns, so that a busy machine slows both alike.
void ScrollingHome(benchmark::State& state) {
  MemoryRenderer renderer(kWindowWidth, kWindowHeight);
  CrowdedGame game(renderer, ScaledCrowd(static_cast<int>(state.range(0))));
  UI_Main& home = UI_Main::Inst();
  Floor floor(home.room->GetNode());
  std::size_t draw_calls = 0;
  const auto home_frame = [&](float progress) {
    home._scrollView->SetProgress(progress);
    draw_calls = std::max(draw_calls, game.Frame().DrawCalls());
  };
  const auto floor_frame = [&](float progress) {
    benchmark::DoNotOptimize(floor.Frame(progress));
    benchmark::ClobberMemory();
  };
  // An untimed sweep, which keeps first-time work out of the samples.
  Sweep(home_frame);

  std::vector<double> frames, floors;
  for (auto _ : state) {
    // The server's turn falls outside both sweeps, so its work is not timed.
    game.Serve();
    state.SetIterationTime(frames.emplace_back(Sweep(home_frame)));
    floors.push_back(Sweep(floor_frame));
  }
  const auto sprites = static_cast<double>(floor.SpriteCount());
  state.counters = {{"sprites", sprites},
                    {"floor_ms", Median(floors) * kMillisecondsPerSecond},
                    {"times_floor", Median(frames) / Median(floors)},
                    {"ns_per_sprite", Median(frames) * 1e9 / sprites},
                    {"draw_calls", static_cast<double>(draw_calls)}};
}
BENCHMARK(ScrollingHome)
    ->ArgName("percent")
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(kSweeps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void IdleHome(benchmark::State& state) {
  MemoryRenderer renderer(kWindowWidth, kWindowHeight);
  CrowdedGame game(renderer);
  const std::size_t before = AllocationCount();
  for (auto _ : state) game.Frame();
  // The total of all kIdleFrames frames, not a mean.
  const auto allocations = static_cast<double>(AllocationCount() - before);
  state.counters["allocations"] = allocations;
}
BENCHMARK(IdleHome)->Iterations(kIdleFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::bench
