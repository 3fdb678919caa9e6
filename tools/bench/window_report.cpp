/*
 * Measures the game in a window on a private display, in two ways. ReportWindow starts the game as
 * a program of its own, steers it with xdotool and compares its start, pace, memory and frame cost
 * with bare programs. The test server lives in this process and moves on when it is polled, so
 * waits for the game go through Serve instead of a plain sleep. ReportScreenRounds runs the game
 * inside this process and follows the memory over many rounds of opening and closing screens.
 */
#include "tools/bench/window_report.h"

#include <fstream>

#include <fmt/core.h>
#include <malloc.h>
#include <poll.h>

#include "platform/render/memory_renderer.h"
#include "platform/render/viewport.h"
#include "platform/system/window.h"
#include "screens/home/main/home_room.h"
#include "screens/home/main/ui_main.h"
#include "support/scoped_env.h"
#include "tools/bench/clocks.h"
#include "tools/bench/crowded_game.h"
#include "tools/bench/floor.h"
#include "tools/bench/screens.h"
#include "tools/bench/watched_program.h"

namespace zv::bench {
namespace {

constexpr int kStarts = 9;
constexpr int kFrameRuns = 5;
constexpr int kRounds = 100;
constexpr double kWatchSeconds = 3;
constexpr double kPatienceSeconds = 30;
constexpr double kStillSeconds = 2;
constexpr char kGameWindow[] = "^ZoveVuva$";
constexpr char kBareSpritesWindow[] = "^Bare sprites$";
constexpr RequestKind kShownHome = {server::Cmd::kMain, 28};

// Programs that start while this lives open their windows on a display of its own.
struct Display {
  // The order of the members matters. Xvfb picks a free display and writes its number to
  // descriptor 1, its standard output, and the next member reads it from there. At the end the
  // variables are restored before the server goes.
  ChildProcess server{
      {"Xvfb", "-displayfd", "1", "-screen", "0", "1200x1200x24", "-nolisten", "tcp", "-noreset"}};
  // This waits until Xvfb has a display to offer; the line "7" becomes ":7".
  ScopedEnv name{"DISPLAY", ":" + server.ReadLine()};
  ScopedEnv video{"SDL_VIDEODRIVER", "x11"};
  ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
};

std::vector<std::string> GameCommand(const CrowdedAccount& account) {
  return {ZV_GAME_PROGRAM,
          "--credentials",
          "file",
          "--data-dir",
          account.data_dir.Path(),
          "--web",
          account.server.web_base(),
          "--port",
          std::to_string(account.server.port())};
}

// With --sync the search waits until a window of that name exists, and %1 in the commands stands
// for the first one found. The test server is not polled until the shell is done.
void ToWindow(std::string_view name, const std::string& commands) {
  ChildProcess({"sh", "-c", fmt::format("xdotool search --sync --name '{}' {}", name, commands)})
      .Join();
}

void ToGameWindow(const std::string& commands) {
  ToWindow(kGameWindow, commands);
}

// Keeps the server going in real time. False when the time is up before `done`.
bool Serve(TestServer& server, double seconds, const std::function<bool()>& done = {}) {
  // `done` is asked before each poll, so a condition that already holds costs no wait. It is not
  // asked again once the time is up.
  for (const double end = SecondsOf(CLOCK_MONOTONIC) + seconds; SecondsOf(CLOCK_MONOTONIC) < end;) {
    if (done && done()) return true;
    server.Poll();
    // With no descriptors this is just a sleep of 2 ms, which leaves the processor to the programs
    // being measured.
    poll(nullptr, 0, 2);
  }
  return false;
}

double FirstFrameSeconds(TestServer& server, const WatchedProgram& program) {
  // The result can be ignored: if no frame came in time, at(0) below throws.
  Serve(server, kPatienceSeconds, [&] { return !program.FrameTimes().empty(); });
  return program.FrameTimes().at(0);
}

void ReportFirstFrame(CrowdedAccount& account) {
  std::vector<double> bare, game;
  for (int i = 0; i < kStarts; ++i) {
    // The program is a temporary that lives to the end of the statement, so it is gone before the
    // next one starts.
    bare.push_back(FirstFrameSeconds(account.server, WatchedProgram({ZV_BARE_WINDOW_PROGRAM})));
    game.push_back(FirstFrameSeconds(account.server, WatchedProgram(GameCommand(account))));
  }
  fmt::print("First frame: title {:.0f} ms, bare window {:.0f} ms, {:.2f} times\n",
             Median(game) * kMillisecondsPerSecond, Median(bare) * kMillisecondsPerSecond,
             Median(game) / Median(bare));
}

void ReportPace(std::string_view what, TestServer& server, const WatchedProgram& game) {
  const std::size_t frames = game.FrameTimes().size();
  const double cpu = game.CpuSeconds();
  double samples = 0, asleep = 0;
  // The condition never holds, so Serve runs for its full time and calls it as a sampler, about
  // every 2 ms. If 300 of 1200 samples find the thread asleep, that is 25%.
  Serve(server, kWatchSeconds, [&] {
    ++samples;
    asleep += game.IsAsleep();
    return false;
  });
  fmt::print(
      "{}: {} frames in {} s; the main thread works {:.1f}% and sleeps {:.0f}% of the time\n", what,
      game.FrameTimes().size() - frames, kWatchSeconds,
      (game.CpuSeconds() - cpu) / kWatchSeconds * 100, asleep / samples * 100);
}

double BarePeakMiB(TestServer& server) {
  const WatchedProgram bare({ZV_BARE_WINDOW_PROGRAM});
  Serve(server, kWatchSeconds);
  // Read while the program still runs, as its /proc entry goes away with it.
  return bare.PeakMiB();
}

// Where the title's start button is, in window pixels; and the crowded home's sprites, written
// for the bare program that draws them.
Vec2 StartButtonAndSprites(const std::filesystem::path& sprites) {
  MemoryRenderer renderer(kWindowWidth, kWindowHeight);
  // Building the game is what fills UI_Main, so it has to come before the Floor and outlive it.
  const CrowdedGame game(renderer);
  // The renderer's output may differ in size from the window. If it were twice as wide, the factor
  // would be 0.5 and a button at x = 400 would be clicked at 200.
  const float to_window = kWindowWidth / renderer.OutputSize().x;
  std::ofstream out(sprites);
  Floor(UI_Main::Inst().room->GetNode())
      .Write(out, Engine::GetViewport().PixelsPerUnit() * to_window);
  return game.StartButton() * to_window;
}

void EnterHome(TestServer& server, Vec2 start) {
  for (int tries = 0; tries < kPatienceSeconds; ++tries) {
    // The click is repeated until the server has seen the request that marks the home, with a
    // second of serving for each of up to 30 tries.
    ToGameWindow(
        fmt::format("windowfocus mousemove --window %1 {:.0f} {:.0f} click 1", start.x, start.y));
    if (Serve(server, 1, [&] { return !server.Requests(kShownHome).empty(); })) return;
  }
  throw std::runtime_error("The game did not reach the home");
}

void ScrollToBothEnds(TestServer& server) {
  // X reports a turn of the wheel as button 4 for up and 5 for down.
  for (const int wheel_button : {4, 5}) {
    ToGameWindow(fmt::format("mousemove --window %1 {} {} click --repeat 30 --delay 50 {}",
                             kWindowWidth / 2, kWindowHeight / 2, wheel_button));
    Serve(server, 1);
  }
}

// Turns the wheel over the window, while the server goes on.
void Wheel(TestServer& server, std::string_view window, std::string_view clicks) {
  // Not joined at once as in ToWindow, so that the game gets its answers while it is being
  // scrolled.
  ChildProcess xdotool(
      {"sh", "-c",
       fmt::format("xdotool search --sync --name '{}' mousemove --window %1 {} {} {}", window,
                   kWindowWidth / 2, kWindowHeight / 2, clicks)});
  Serve(server, kPatienceSeconds, [&] { return xdotool.Poll().has_value(); });
}

// The processor time of the program's main thread a frame, in milliseconds, while `during` runs.
double MillisecondsAFrame(const WatchedProgram& program, auto&& during) {
  const std::size_t frames = program.FrameTimes().size();
  const double cpu = program.CpuSeconds();
  during();
  const auto shown = static_cast<double>(program.FrameTimes().size() - frames);
  // Without a frame there is nothing to divide by. Otherwise, 0.3 s of work over 100 frames gives
  // 3 ms.
  if (shown == 0) throw std::runtime_error("A program showed no frame");
  return (program.CpuSeconds() - cpu) / shown * kMillisecondsPerSecond;
}

// Runs in turns, so that a busy machine slows both programs alike.
void ReportHomeFrames(TestServer& server, const WatchedProgram& game,
                      const std::filesystem::path& sprites) {
  const WatchedProgram bare({ZV_BARE_SPRITES_PROGRAM, sprites.string()});
  // Waits for the bare program's window, so that its loading is not counted as frames.
  FirstFrameSeconds(server, bare);
  ToGameWindow("windowmove %1 0 0");
  // Side by side with a gap of 60 pixels, so neither window covers the other or takes its wheel
  // clicks.
  ToWindow(kBareSpritesWindow, fmt::format("windowmove %1 {} 0", kWindowWidth + 60));

  std::vector<double> game_scrolling, bare_scrolling, game_still, bare_still;
  for (int run = 0; run < kFrameRuns; ++run) {
    for (const auto& [window, program, scrolling] :
         {std::tuple{kGameWindow, &game, &game_scrolling},
          {kBareSpritesWindow, &bare, &bare_scrolling}}) {
      // Goes to the lower end first, untimed, and lets the movement settle. The timed part turns
      // 16 clicks up and 16 down again, so it has room to move and ends near where it began.
      Wheel(server, window, "click --repeat 20 --delay 20 5");
      Serve(server, 1);
      scrolling->push_back(MillisecondsAFrame(*program, [&, window = window] {
        Wheel(server, window, "click --repeat 16 --delay 40 4 click --repeat 16 --delay 40 5");
      }));
    }
    Serve(server, 1);
    // The programs are measured one after the other, each over kStillSeconds without input.
    for (const auto& [program, still] : {std::pair{&game, &game_still}, {&bare, &bare_still}}) {
      still->push_back(MillisecondsAFrame(*program, [&] { Serve(server, kStillSeconds); }));
    }
  }
  for (const auto& [what, game_ms, bare_ms] :
       {std::tuple{"scrolling", &game_scrolling, &bare_scrolling},
        {"still", &game_still, &bare_still}}) {
    fmt::print(
        "Crowded home {}: {:.3f} ms of the main thread a frame, bare sprites {:.3f} ms, {:.1f} "
        "times (medians of {})\n",
        what, Median(*game_ms), Median(*bare_ms), Median(*game_ms) / Median(*bare_ms), kFrameRuns);
  }
}

}  // namespace

void ReportWindow() {
  const Display display;
  const TempDir folder;
  // Done before the real game starts, with a game in this process that is gone again when the call
  // returns.
  const Vec2 start_button = StartButtonAndSprites(folder / "sprites");
  CrowdedAccount account;
  TestServer& server = account.server;
  ReportFirstFrame(account);
  const double bare = BarePeakMiB(server);

  const WatchedProgram game(GameCommand(account));
  FirstFrameSeconds(server, game);
  ReportPace("Title", server, game);
  EnterHome(server, start_button);
  Serve(server, kWatchSeconds);
  ScrollToBothEnds(server);
  ReportPace("Crowded home", server, game);
  // A peak never falls, so it is read after the scrolling has brought both ends of the room into
  // view.
  fmt::print("Peak memory: crowded home {:.1f} MiB, bare window {:.1f} MiB, {:.1f} MiB more\n",
             game.PeakMiB(), bare, game.PeakMiB() - bare);
  ReportHomeFrames(server, game, folder / "sprites");

  // Without a window manager this is all that is left of minimising, and SDL takes it for that.
  ToGameWindow("windowunmap --sync");
  Serve(server, 1);
  ReportPace("Minimised", server, game);
}

void ReportScreenRounds() {
  // It must come before the window, which opens on the display that the environment names.
  const Display display;
  Window window("ZoveVuva", kWindowWidth, kWindowHeight);
  CrowdedGame game(window.GetRenderer());
  // The peak only rises; what is still held shows whether a round keeps anything.
  const auto report = [](std::string_view when) {
    // uordblks counts the bytes in use from the heap and hblkhd those in blocks mapped on their
    // own, so large allocations need the second.
    const struct mallinfo2 heap = mallinfo2();
    fmt::print("Memory {}: peak {:.1f} MiB, now {:.1f} MiB, {:.1f} MiB allocated\n", when,
               MemoryMiB("self", "VmHWM"), MemoryMiB("self", "VmRSS"),
               static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20));
  };
  game.Draw();
  report("in the crowded home, with the server and the bench");
  for (int round = 1; round <= kRounds; ++round) {
    for (const Screen& screen : AllScreens()) {
      screen.open(game);
      // Time for the server's answer; a screen that is not up by then makes Close throw.
      game.Wait(0.2);
      game.Draw();
      screen.Close();
      game.Wait(0.1);
    }
    while (window.PollEvent()) continue;
    // Rounds 1, 2, 10, 20 and so on to 100. The early ones show what is set up once, the later
    // ones whether memory goes on growing.
    if (round <= 2 || round % 10 == 0) report(fmt::format("after round {}", round));
  }
}

}  // namespace zv::bench
