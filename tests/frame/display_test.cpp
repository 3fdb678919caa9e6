/*
 * Checks the animated labels, the fading shade, the fit of a layout to the screen, children shown
 * on a condition and the saved language. The label tests sample the text frame by frame, since the
 * path to the final number matters as much as the number itself. The conditions and the language
 * read saved state, so their tests launch a client, while the rest make do with a bare engine.
 */
#include <climits>

#include "frame/display/cg_checker.h"
#include "frame/display/game_setting.h"
#include "frame/display/label_counter.h"
#include "frame/display/run_label.h"
#include "frame/display/screen_size_detect.h"
#include "frame/game_main.h"
#include "platform/scene/scene.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/bare_engine.h"
#include "support/client_test.h"

namespace zv {
namespace {

class DisplayTest : public BareEngine {
 protected:
  struct Count {
    int from;
    int to;
    std::string shown;
  };

  // Every text that the label takes on within `seconds`.
  template <class Counter>
  std::string Watch(std::string_view xml, const Count& count, float seconds) {
    Node& node = Make(xml);
    node.Get<Counter>()->Play(count.from, count.to);
    std::string all;
    for (std::string last; seconds > 0; seconds -= kFrame, Frames()) {
      const std::string& text = node.Get<Label>()->Text();
      // A text is noted only when it differs from the one before, so a number that stays up for
      // many frames appears once.
      if (std::exchange(last, text) != text) all += text + " ";
    }
    return all;
  }
};

TEST_F(DisplayTest, ALabelCounterStepsByOneAndStops) {
  constexpr std::string_view kXml = "<Label component='LabelCounter'/>";
  // The starting number is never shown when there is a way to go: 5 to 2 begins with 4. With equal
  // ends the number itself is shown.
  for (const Count& count : {Count{5, 2, "4 3 2 "}, {-1, 1, "0 1 "}, {7, 7, "7 "}}) {
    EXPECT_EQ(Watch<LabelCounter>(kXml, count, 2), count.shown);
  }
  EXPECT_EQ(Watch<LabelCounter>(kXml, {0, 9}, 0.5f), "1 2 ");
}

TEST_F(DisplayTest, ARunLabelTakesAboutTenStepsAndNeverOvershoots) {
  // The step is a tenth of the distance, rounded down: 35 gives 3, and the last step from 33 is
  // cut to land on 35. Counting down jumps straight to the end, and the largest int must not
  // overflow.
  for (const Count& count : {Count{0, 12, "1 2 3 4 5 6 7 8 9 10 11 12 "},
                             {0, 35, "3 6 9 12 15 18 21 24 27 30 33 35 "},
                             {10, 5, "5 "},
                             {INT_MAX, INT_MAX, "2147483647 "}}) {
    EXPECT_EQ(Watch<RunLabel>("<Label component='RunLabel' link='_label'/>", count, 1),
              count.shown);
  }
}

TEST_F(DisplayTest, AShadeFadesFromItsOwnAlphaEachTimeItIsShown) {
  Node& node = Make("<Sprite component='ShadeFadeAlpha' color='#ff0000/0.75' Speed='2'/>");
  for (int round = 0; round < 2; ++round) {
    // At speed 2, a quarter of a second takes 0.5 off the alpha of 0.75. The second round gives
    // the same result only if showing the node again brings back 0.75.
    Wait(0.25f);
    EXPECT_EQ(node.Get<Sprite>()->GetColor(), (Color{1, 0, 0, 0.25f}));
    node.SetActive(false);
    node.SetActive(true);
  }
}

TEST_F(DisplayTest, TheFirstThresholdBelowTheScreensRatioDecidesTheFit) {
  struct Case {
    int width, height;
    float scale, offset;
  };
  // Height over width is about 1.78, 1.33, 2.17, 2.22 and 1. The third and fourth screens are
  // close together but lie on either side of a threshold.
  for (const Case& screen : {Case{1080, 1920, 1, 0},
                             {1536, 2048, 1.3f, 300},
                             {1080, 2340, 1.3f, 0},
                             {1080, 2400, 1, 0},
                             {900, 900, 1.76f, 776}}) {
    // The renderer gets its size when it is built, so each screen needs its own renderer and
    // engine.
    MemoryRenderer renderer(screen.width, screen.height);
    Engine engine({.renderer = renderer, .data_dir = data_.Path()});
    Node& node = Engine::GetScene().Root().AddChild("Layout");
    node.Add<ScreenSizeDetect>();
    engine.RunFrame(kFrame);
    EXPECT_EQ(node.Scale(), Vec2(screen.scale)) << screen.height;
    EXPECT_EQ(node.LocalPosition(), Vec2(0, screen.offset)) << screen.height;
  }
}

using DisplayClientTest = ClientTest;

TEST_F(DisplayClientTest, AFittedLayoutShowsTheChildrenWhoseConditionHolds) {
  Launch();
  GameMain::saveData().home_lv = 10;
  GameMain::Inst().AddLocalNubiRecord(7);
  using Type = CGChecker::CheckType;
  const std::tuple<Type, int, bool> cases[] = {{Type::HomeLevel, 10, true},
                                               {Type::HomeLevel, 11, false},
                                               {Type::HasNubi, 7, true},
                                               {Type::HasNubi, 8, false},
                                               {Type{2}, 7, false}};
  for (const auto& [type, value, shown] : cases) {
    Node& layout = Engine::GetScene().Root().AddChild("Layout");
    CGChecker& checker = layout.AddChild("Child").Add<CGChecker>();
    checker.checkType = type;
    checker.value = value;
    // The child starts in the opposite state, so the check passes only if the layout really
    // changes it.
    checker.SetActive(!shown);
    layout.Add<ScreenSizeDetect>();
    Client().Frame();
    EXPECT_EQ(checker.IsActive(), shown) << value;
  }
}

TEST_F(DisplayClientTest, TheLanguageIndexSurvivesARestartAndIsNeverNegative) {
  Launch();
  EXPECT_EQ(GameSetting::GetLanguageSetting(), 0);
  GameSetting::SetLanguageSetting(3);
  // The second launch makes the client read the index back from what was saved.
  Launch();
  EXPECT_EQ(GameSetting::GetLanguageSetting(), 3);
  GameSetting::SetLanguageSetting(-4);
  EXPECT_EQ(GameSetting::GetLanguageSetting(), 0);
}

}  // namespace
}  // namespace zv
