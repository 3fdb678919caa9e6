/*
 * Exercises the windows and hints that lie above the screens: confirmations, input, passing
 * notices, the loading cover, the hold ring, dialogue and the spotlight. The tests open them
 * through UI_Common or their own instances, then send taps and keys or let time pass. Callbacks
 * made by Note add their names to ran_, so one comparison shows which ran, how often and in what
 * order. SetUp first takes away the hint of the launch, which would otherwise be the first one a
 * test finds.
 */
#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "frame/overlay/circle_progress.h"
#include "frame/overlay/cup_hint.h"
#include "frame/overlay/input_window.h"
#include "frame/overlay/single_message.h"
#include "frame/overlay/ui_circle_mask.h"
#include "frame/overlay/ui_common.h"
#include "frame/overlay/ui_dialog.h"
#include "frame/transform_util.h"
#include "platform/base/utf8.h"
#include "support/client_test.h"

namespace zv {
namespace {

using testing::ElementsAre;

class Overlay : public ClientTest {
 protected:
  void SetUp() override {
    Launch();
    TakeHint();  // That the servers are not there.
  }

  static UI_Common& Common() { return UI_Common::Inst(); }
  // The name is copied into the callback, which may run long after the argument is gone.
  Once<> Note(const std::string& name) {
    return [this, name] { ran_.push_back(name); };
  }

  std::vector<std::string> ran_;
};

TEST_F(Overlay, TheBackKeyAsksBeforeQuitting) {
  Client().Press(Key::Back);
  Settle();
  Shot("confirm");
  EXPECT_FALSE(HomeFocus::IsFocus());
  EXPECT_EQ(Confirm(false), Text(245));
  EXPECT_TRUE(HomeFocus::IsFocus());
  // Longer than the second in which a confirmed quit takes effect below, so a quit that was merely
  // delayed would be noticed.
  Wait(2);
  EXPECT_FALSE(Client().WantsToQuit());

  Client().Press(Key::Back);
  Confirm();
  Shot("busy");
  EXPECT_TRUE(IsShown("_loadingflower"));
  // Quitting is not immediate: the busy sign comes first, and the wish to quit follows within a
  // second.
  EXPECT_FALSE(Client().WantsToQuit());
  Wait(1);
  EXPECT_TRUE(Client().WantsToQuit());
}

TEST_F(Overlay, APopEndsAtFullSizeAndDoesNotRepeatOnShowing) {
  Node& button = Common().GetNode().AddChild("Button");
  TransformUtil::PlayerTweenScale(button);
  // The button is enlarged at once, before a frame has passed.
  EXPECT_GT(button.Scale().x, 1.1f);
  Wait(0.25f);
  // Hiding and showing the node must not start the finished pop again, so the scale has to be
  // exactly 1 right after.
  button.SetActive(false);
  button.SetActive(true);
  EXPECT_EQ(button.Scale().x, 1);
}

TEST_F(Overlay, ACallbackMayOpenItsOwnWindowAgain) {
  // Replaced before it is answered, so its callback is dropped and its name must not turn up in
  // ran_.
  Common().ShowConfirmWindow("replaced", Note("replaced"));
  // The window has to be done with its first callback before running it. Closing or clearing
  // afterwards would take the second window away.
  Common().ShowConfirmWindow("first", [&] { Common().ShowConfirmWindow("second", Note("yes")); });
  EXPECT_EQ(Confirm(), "first");
  EXPECT_EQ(Confirm(), "second");

  Common().ShowCommonHint("first",
                          [&] { Common().ShowCommonHint("[FFFF00]second", Note("closed")); });
  EXPECT_EQ(TakeHint(), "first");
  Shot("hint");
  EXPECT_EQ(TakeHint(), "[FFFF00]second");

  InputWindow& input = *Common()._inputWindow;
  input.Show("Name?", [&](const std::string& first) {
    // The first answer is copied into the inner callback, because the reference ends with the
    // outer call. The result holds the typed name once, so the second window must open with an
    // empty field.
    input.Show("And again?",
               [&, first](const std::string& second) { ran_.push_back(first + second); });
  });
  Client().Type("雪球 Mochi");
  Settle();
  Shot("input");
  TapAt({0, -800});  // Beside it, which this caller did not allow.
  Answer("");
  Answer("!");
  EXPECT_THAT(ran_, ElementsAre("yes", "closed", "雪球 Mochi!"));
}

TEST_F(Overlay, EachButtonOfTheTipAndAskWindowsRunsItsOwnCallback) {
  Common().ShowTipWindow(Text(139), Text(140), "gacha_1", Note("go"));
  // The second button belongs to the window now shown and has to be added after it. The next
  // ShowTipWindow removes it again.
  Common().AddTipWindowEvent(Text(370), Note("second"));
  Settle();
  Shot("tip");
  Tap("TipWindow/Btn2");
  Common().ShowTipWindow("text", "go", "gacha_1", Note("go alone"));
  EXPECT_FALSE(IsShown("TipWindow/Btn2"));
  Tap("TipWindow/Go");

  Common().ShowAskWindow(245, 127, Note("dismissed"));
  Settle();
  Shot("ask");
  // Closing the question is not an answer: "dismissed" must not appear in ran_.
  Tap("AskWindow/Close");
  Common().ShowAskWindow(245, 127, Note("asked"));
  Tap("AskWindow/Confirm");
  EXPECT_THAT(ran_, ElementsAre("second", "go alone", "asked"));
}

TEST_F(Overlay, PassingHintsGoByThemselvesAndNoticesWaitForATap) {
  Common().ShowFloatHint(142);
  Common().ShowSideHint(Text(342));
  Common().ShowTopHint("[D4FF2F]Music 2/18");
  Common().cupHint->Show(Text(306), 1);
  Common().SetProgressLoading(0.5f, "Download Data...(50.00%)", true);
  Common().ShowSmallLoading(true);
  Settle();
  Shot("hints");
  // Long enough for all four passing hints to end. The same wait is used for the two notices
  // below, which must still be there to be tapped.
  Wait(4);
  for (const char* hint : {"FloatHint", "SideHint", "TopHint", "CupHint"}) {
    EXPECT_FALSE(IsShown(hint)) << hint;
  }

  Common().SetProgressLoading(1, "", false);
  Common().ShowGetHeadHint(DataTableManager::GetMarketGroup(2001).front()->ID);
  Wait(4);
  Shot("got_head");
  Tap("GetHead");
  Common().ShowNameTitleHint(*DataTableManager::GetMarketGroup(2503).front());
  Wait(4);
  Shot("got_title");
  Tap("NameTitleHint");
  EXPECT_FALSE(IsShown("GetHead") || IsShown("NameTitleHint"));
}

TEST_F(Overlay, TheCoverFadesAfterItsDelayUnlessItIsShownAgain) {
  Common().ShowLoading(true);
  // The cover stays opaque for the delay of one second and fades only then: at 0.9 s its alpha is
  // still 1, and by 1.5 s it is gone.
  Common().ShowLoading(false, 1);
  Wait(0.9);
  Shot("cover");
  EXPECT_EQ(NodeOf("_loading").Alpha(), 1);
  Wait(0.6);
  EXPECT_FALSE(IsShown("_loading"));

  Common().ShowLoading(false);
  // Showing the cover again must cancel the fade just begun, or the cover would vanish during the
  // wait.
  Common().ShowLoading(true);
  Wait(2);
  EXPECT_TRUE(IsShown("_loading"));
}

TEST_F(Overlay, NoticesStackAndReuseTheirRows) {
  for (const char* line : {"Mochi:hello", "さくら:こんにちは 🌸"})
    Common().singleMessage->AddPost(line);
  Settle();
  Shot("notices");
  Wait(5);
  EXPECT_EQ(Count("SingleMessageItem"), 0);
  Common().singleMessage->AddPost("again");
  EXPECT_THAT(TextsOf("SingleMessageItem/_text"), ElementsAre("again"));
  // Two rows were shown before, yet only one lies under the pivot now, so finished rows do not
  // pile up there.
  EXPECT_EQ(NodeOf("SingleMessage/_pivot").Children().size(), 1);

  GameMain::saveData().use_singlemag = false;
  // With the setting off the line is dropped, and the count stays at the one row from before.
  Common().singleMessage->AddPost("muted");
  EXPECT_EQ(Count("SingleMessageItem"), 1);
}

TEST_F(Overlay, OnlyAFullHoldRunsTheRingsAction) {
  // The ring needs 0.5 s. Letting go after 0.1 s is a tap and after 0.6 s a full hold, while 0.3 s
  // is neither and runs no callback.
  const std::pair<double, std::vector<std::string>> kCases[] = {
      {0.1, {"tap"}}, {0.3, {}}, {0.6, {"held"}}};
  for (const auto& [seconds, expected] : kCases) {
    ran_.clear();
    Client().Down({-500, 900});
    Common().circleProgress->Show(Common().GetNode(), 0.5f, Text(193), Note("held"));
    Common().circleProgress->AddClickEvent(Note("tap"));
    Wait(seconds);
    if (expected.empty()) Shot("ring");
    Client().Up();
    EXPECT_EQ(ran_, expected) << seconds;
    EXPECT_FALSE(IsShown("CircleProgress"));
  }
}

TEST_F(Overlay, ADialogueTypesWholeCharactersAndMayStartAnother) {
  GameMain::SetLanguage(1);
  const auto rows = DataTableManager::GetDialogueGroup(110);
  UI_Dialog::Inst().ShowDialogue(110, [&] { UI_Dialog::Inst().ShowDialogue(111, Note("second")); });
  for (int frame = 0; frame < 300; ++frame) {
    Client().Frame();
    // Repair leaves valid UTF-8 as it is, so a difference would mean that the typing stopped in
    // the middle of a character.
    ASSERT_EQ(TextOf("_TextContent"), Utf8::Repair(TextOf("_TextContent")));
  }
  Shot("dialogue");
  EXPECT_EQ(TextOf("_TextContent"), Text(rows[0]->ContentID));

  // One press starts a line and the next completes it.
  for (std::size_t i = 0; i < 2 * rows.size() - 1; ++i) Client().Press(Key::Space);
  // The first line is already complete. With three rows, four presses would finish the other two
  // lines and the fifth would end the dialogue. What is open now is 111, begun by the callback, so
  // "second" has not run yet.
  EXPECT_TRUE(UI_Dialog::IsOpen());
  EXPECT_TRUE(ran_.empty());
  SkipDialogue();
  // A group without rows opens nothing and runs its callback at once.
  UI_Dialog::Inst().ShowDialogue(-1, Note("empty"));
  EXPECT_THAT(ran_, ElementsAre("second", "empty"));
  EXPECT_FALSE(UI_Dialog::IsOpen());
}

TEST_F(Overlay, TheSpotlightFollowsItsTargetAndAnswersEveryTap) {
  Node& target = Common().GetNode().AddChild("Target");
  UI_CircleMask::Inst().Show(target);
  UI_CircleMask::Inst().AddClickEvent([&] { ran_.emplace_back("tap"); });
  // Moved after Show, so the mask has to follow the target and not keep the place it had at first.
  target.SetLocalPosition({240, -480});
  Tap("_mask");
  Shot("spotlight");
  EXPECT_EQ(CentreOf("_mask"), Vec2(240, -480));
  // The mask must survive the loss of its target and still answer, or the player would be stuck
  // behind it.
  target.Destroy();
  Tap("_mask");
  EXPECT_THAT(ran_, ElementsAre("tap", "tap"));
}

}  // namespace
}  // namespace zv
