/*
 * Plays the built game under a virtual X display with synthetic mouse and key input, and judges
 * progress by what reaches the test's server. A headless client first walks through the same
 * screens to work out where the buttons lie in pixels. It has to quit before the logins are
 * counted, so that a higher count can come from the real program alone. After that a login, a
 * create request, a home request and the exit of the process each end one stage.
 */
#include <chrono>

#include <fmt/core.h>
#include <poll.h>

#include "support/child_process.h"
#include "support/game_test.h"
#include "support/scoped_env.h"

namespace zv {
namespace {

constexpr RequestKind kCreate = {server::Cmd::kMain, 0};
constexpr RequestKind kShownHome = {server::Cmd::kMain, 28};

// The real program in a real window. This is the one test that runs on the wall clock, so it
// repeats each step until the server has seen its effect.
class RealWindow : public GameTest {
 protected:
  using Input = std::vector<std::string>;

  // The headless client has the same templates, and tells where things are.
  Input ClickOn(std::string_view query) {
    const Vec2 pixel = Client().ToWindow().Apply(CentreOf(query));
    return {"mousemove", fmt::format("{:.0f}", pixel.x), fmt::format("{:.0f}", pixel.y), "click",
            "1"};
  }

  // Sends one step about every half second, in rotation, for up to 90 seconds. Four steps thus
  // come round again after some two seconds, so a step must do no harm when it is repeated.
  // Without steps it just serves and waits.
  bool RepeatUntil(const std::vector<Input>& steps, const std::function<bool()>& done) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 90s;
    for (std::size_t i = 0; steady_clock::now() < deadline; ++i) {
      if (!steps.empty()) {
        Input command = steps[i % steps.size()];
        command.insert(command.begin(), "xdotool");
        ChildProcess(command).Join();
      }
      // The server runs on this thread and answers nothing unless it is polled between inputs.
      for (const auto next = steady_clock::now() + 500ms; steady_clock::now() < next;) {
        server_.Poll();
        if (done()) return true;
        poll(nullptr, 0, 5);
      }
    }
    return false;
  }
};

TEST_F(RealWindow, ClicksAndKeysLeadFromTheTitleToTheHomeAndOut) {
  Launch();
  const Input start = ClickOn("_enterStr");
  Tap("_enterStr");
  const Input field = ClickOn("_createUserInputer");
  const Input confirm = ClickOn("_createUser/Confirm");
  Client().Press(Key::Back);
  Settle();
  // This position serves twice: for the question after the name and for the one before leaving.
  const Input yes = ClickOn("ConfirmWindow/Yes");
  Quit();
  const std::size_t logins = server_.Logins().size();

  ChildProcess display(
      {"Xvfb", "-displayfd", "1", "-screen", "0", "1200x1200x24", "-nolisten", "tcp"});
  // Xvfb picks a free display number and writes it to descriptor 1, so a line "7" becomes ":7".
  const ScopedEnv display_name("DISPLAY", ":" + display.ReadLine());
  const ScopedEnv video("SDL_VIDEODRIVER", "x11");
  const ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  // The display's libraries keep memory until the process ends.
  const ScopedEnv leaks("ASAN_OPTIONS", "detect_leaks=0");
  const TempDir folder;
  ChildProcess game({ZV_GAME_PROGRAM, "--data-dir", folder.Path(), "--credentials", "file", "--web",
                     server_.web_base(), "--port", std::to_string(server_.port())});
  const Input to_corner = {"search", "--name", "ZoveVuva", "windowmove", "0", "0", "windowfocus"};

  ASSERT_TRUE(RepeatUntil({to_corner, start}, [&] { return server_.Logins().size() > logins; }));
  ASSERT_TRUE(RepeatUntil({field, {"type", "Pudding"}, confirm, yes},
                          [&] { return RequestCount(kCreate) > 0; }));
  EXPECT_THAT(LastRequest(kCreate).GetText("player_name"), testing::HasSubstr("Pud"));
  ASSERT_TRUE(RepeatUntil({}, [&] { return RequestCount(kShownHome) > 0; }));
  ASSERT_TRUE(RepeatUntil({{"key", "Escape"}, yes}, [&] { return game.Poll().has_value(); }));
  EXPECT_EQ(game.Join(), 0);
}

}  // namespace
}  // namespace zv
