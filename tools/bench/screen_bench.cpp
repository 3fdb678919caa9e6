#include <numeric>

#include <benchmark/benchmark.h>

#include "platform/render/memory_renderer.h"
#include "tools/bench/clocks.h"
#include "tools/bench/crowded_game.h"
#include "tools/bench/screens.h"

namespace zv::bench {
namespace {

// Enough for every answer to arrive and for a window to fade in.
constexpr int kOpeningFrames = kFramesPerSecond / 2;
constexpr int kLogins = 3;

struct Opening {
  double longest_frame = 0;  // The tap counts towards the first.
  double total = 0;          // Of all the frames, less what they would cost anyway.
};

Opening Open(CrowdedGame& game, const Screen& screen) {
  std::vector<double> frames;
  for (int i = 0; i < kOpeningFrames; ++i) {
    frames.push_back(CpuSeconds([&] {
      if (i == 0) screen.open(game);
      game.Frame();
    }));
    game.Serve();
  }
  screen.Close();
  game.Wait(1);
  return {std::ranges::max(frames),
          std::reduce(frames.begin(), frames.end()) - Median(frames) * kOpeningFrames};
}

// Each time in a new client, so that whatever is done only once is counted.
void OpenScreen(benchmark::State& state, const Screen& screen) {
  std::vector<double> totals, repeats;
  for (auto _ : state) {
    MemoryRenderer renderer(kWindowWidth, kWindowHeight);
    CrowdedGame game(renderer);
    const Opening first = Open(game, screen);
    state.SetIterationTime(first.longest_frame);
    totals.push_back(first.total);
    repeats.push_back(Open(game, screen).longest_frame);
  }
  state.counters = {{"total_ms", Median(totals) * kMillisecondsPerSecond},
                    {"again_ms", Median(repeats) * kMillisecondsPerSecond}};
}

const bool kRegistered = [] {
  for (const Screen& screen : AllScreens()) {
    benchmark::RegisterBenchmark(("Open/" + screen.name).c_str(), OpenScreen, screen)
        ->Iterations(kLogins)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace zv::bench
