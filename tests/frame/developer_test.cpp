/*
 * Checks the developer tools: the in-game console, the frame rate display and the simple meter.
 * The console tests launch a whole client with the overlays switched on, while the frame rate
 * tests build single nodes on a bare engine, whose steady frames make the expected numbers exact
 * or nearly so.
 */
#include "frame/developer/debug_log.h"
#include "frame/developer/fps_display.h"
#include "platform/widgets/scroll_view.h"
#include "support/bare_engine.h"
#include "support/client_test.h"

namespace zv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class ConsoleTest : public ClientTest {
 protected:
  void OpenConsole() {
    options_.launch.settings.developer_overlays = true;
    Launch();
    Tap("DebugLog/Open");
    // Launching may already have logged lines, so the console is cleared to let the tests compare
    // its whole text.
    Tap("DebugLog/@LogClear");
  }
};

TEST_F(ConsoleTest, TheOverlaysAreOffUnlessAskedFor) {
  Launch();
  Log::Info("unseen");
  EXPECT_FALSE(IsShown("DeveloperOverlays"));
  EXPECT_EQ(DebugLog::myLog(), "");
}

TEST_F(ConsoleTest, LinesAreColouredAndAToggleHidesOnlyNewOnesOfItsType) {
  OpenConsole();
  Log::Error("first");
  Tap("DebugLog/@ToggleError");
  Log::Error("hidden");
  Log::Warning("careful");
  Log::Info("plain");
  Tap("DebugLog/@ToggleError");
  Log::Error("again");
  EXPECT_EQ(TextOf("DebugLog/logText"),
            "\n[FF0000]first\n[FFFF00]careful\n[FFFFFF]plain\n[FF0000]again");
  Shot("developer_overlays");
}

TEST_F(ConsoleTest, ItFollowsTheNewestLineAndEmptiesWhenTooLong) {
  OpenConsole();
  std::string line;
  // The console puts a line break and an eight-character colour tag before each line, 9 characters
  // in all, so the text reaches exactly 18000. The limit counts characters, not bytes, of which
  // this one takes three. The next line goes over it, and is itself not kept.
  for (int i = 0; i < 18000 - 9; ++i) line += "貓";
  Log::Info("{}", line);
  EXPECT_THAT(DebugLog::myLog(), EndsWith(line));
  EXPECT_FLOAT_EQ(NodeOf("DebugLog/scrollView").Get<ScrollView>()->Progress(), 1);
  Log::Info("");
  EXPECT_EQ(TextOf("DebugLog/logText"), "");
}

using FrameRateTest = BareEngine;

TEST_F(FrameRateTest, TheDisplayShowsTheRateAndTheLastLinesUntilToggled) {
  const FPSDisplay& display = *Make("<Node component='FPSDisplay'/>").Get<FPSDisplay>();
  Wait(3);
  for (int i = 0; i < 40; ++i) Log::Info("{}", i);
  Log::Warning("last");
  Frames();
  EXPECT_THAT(display.ShownTexts(),
              ElementsAre("15.6 ms (64 fps)", EndsWith("Debug"),
                          AllOf(StartsWith("10\n11\n"), EndsWith("39\n[WARNING]last\n"))));
  Send(PointerDown{{250, 15}});
  EXPECT_EQ(display.ShownTexts().size(), 2u);
}

TEST_F(FrameRateTest, AnUnusedDisplayOnlySetsTheTargetRate) {
  Engine::SetTargetFrameRate(30);
  const Node& node = Make("<Node component='FPSDisplay' TFR='true' UnUse='true'/>");
  Frames();
  EXPECT_EQ(engine_.TargetFrameRate(), 60);
  // The component removes itself after raising the target from 30 to 60.
  EXPECT_EQ(node.Get<FPSDisplay>(), nullptr);
}

TEST_F(FrameRateTest, TheSimpleMeterAveragesOverThreeSeconds) {
  const ImmediateGui& meter = *Make("<Node component='SimpleFPSCal'/>").Get<ImmediateGui>();
  Wait(2.9f);
  // No value is ready until the first three seconds are over.
  EXPECT_THAT(meter.ShownTexts(), ElementsAre("0.00"));
  Wait(3.5f);
  EXPECT_NEAR(std::stof(meter.ShownTexts().at(0)), 64, 0.5f);
}

}  // namespace
}  // namespace zv
