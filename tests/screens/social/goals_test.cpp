/*
 * Covers two lists of goals with rewards: the lasting achievements and the tasks of the day. Both
 * fixtures prepare progress on the server, open the list from the home and tap rows, then compare
 * what is shown with the requests sent and with the server's own state. Achievements get their
 * progress before the login, while daily tasks are put into the server's answer after it. The
 * claim counts matter as much as the hints, since a row that cannot be claimed must be turned down
 * without asking the server.
 */
#include "data/rows/codes.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "screens/social/goals/ui_achive.h"
#include "support/game_test.h"
#include "world/records/achive_unit.h"

namespace zv {
namespace {

using server::Account;
using testing::HasSubstr;

constexpr RequestKind kClaimAchievement{server::Cmd::kGacha, 5};
constexpr RequestKind kListTasks{server::Cmd::kMarket, 16};
constexpr RequestKind kClaimTask{server::Cmd::kMarket, 18};

constexpr int kFiveMeals = 53051;
constexpr int kHundredMeals = 53052;
constexpr int kThousandMeals = 53053;  // Gives a creature.

class AchievementTest : public GameTest {
 protected:
  // Sets both the meals served and the goals already claimed before logging in, so that the client
  // starts with them.
  void LogInWithMeals(int meals, std::set<int> claimed = {}) {
    server_.Edit(uid(), [&](Account& account) {
      account.achievements.feed_count = meals;
      account.achievements.ach_record = claimed;
    });
    LogIn();
  }

  void Open() {
    Tap("UI_Main/_menuBt");
    // Lets the menu finish opening before its entry is tapped.
    Wait(1);
    Tap("FunctionMenu/4");
  }

  // The title on the cup notice that one call of the hook brings up, if it does.
  std::string NextNotice() {
    // Waits until an earlier notice is gone; otherwise it would be taken for the result of this
    // call.
    Wait(4);
    UI_Achive::CheckAchives(Measure::kFeeds);
    return IsShown("CupHint") ? TextOf("CupHint/_title") : "";
  }
};

TEST_F(AchievementTest, EachReachedGoalIsAnnouncedOnceUnlessClaimed) {
  // A thousand meals reach the goals of 5, 100 and 1,000. The one of 100 is claimed, so the
  // notices are 5 and then 1,000, one for each call, and then none. The restart shows that what
  // was announced is remembered.
  LogInWithMeals(1000, {kHundredMeals});
  EXPECT_EQ(NextNotice(), "Serve 5 meals");
  EXPECT_EQ(NextNotice(), "Serve 1,000 meals");
  EXPECT_EQ(SpriteOf("CupHint/_cup"), "achive_cup_3");
  EXPECT_EQ(NextNotice(), "");
  Restart();
  EXPECT_EQ(NextNotice(), "");
}

TEST_F(AchievementTest, ClaimableGoalsComeFirstAndClaimedOnesCountInTheRate) {
  LogInWithMeals(1000, {kFiveMeals});
  Open();
  Shot("achievements");
  EXPECT_FALSE(IsShown("UI_Main"));
  // The two goals that can be claimed, 100 and 1,000 meals, move ahead of the claimed one. The
  // grey number is the progress so far, which may exceed the goal.
  EXPECT_EQ(TextOf("UI_Achive/_items[0]/_title"), "Serve 100 meals [727272](1000)[-]");
  EXPECT_THAT(TextOf("UI_Achive/_items[1]/_title"), HasSubstr("1,000 meals"));
  // One claimed goal in eight makes 12.50%. The two that are reached but not claimed do not count.
  EXPECT_EQ(TextOf("UI_Achive/_rate"), "Completed 12.50%");

  Tap("UI_Achive/_items[2]");
  EXPECT_EQ(TextOf("FloatHint/Text"), Text(183));
  // The hint comes from the client alone; a goal that is not reached is not sent.
  EXPECT_EQ(RequestCount(kClaimAchievement), 0);

  Tap("UI_Achive/Close");
  EXPECT_TRUE(IsShown("UI_Main"));
  EXPECT_FALSE(IsShown("Banner/#plate"));
}

TEST_F(AchievementTest, ARewardIsClaimedOnceAndARefusalChangesNothing) {
  LogInWithMeals(5);
  Open();
  server_.RefuseNext(server::Error::kServerFault, kClaimAchievement);
  Tap("UI_Achive/_items[0]");
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsShown("UI_Achive/_rewardReceived"));

  // The refused row is still claimable, so a second tap on it succeeds.
  Tap("UI_Achive/_items[0]");
  EXPECT_EQ(TextOf("GetItemHint/_itemAm"), "x2");
  Tap("GetItemHint");
  Shot("achievements_claimed");
  EXPECT_TRUE(IsShown("UI_Achive/_items[0]/_rewardReceived"));
  ExpectInStepWithServer();

  Tap("UI_Achive/_items[0]");
  EXPECT_EQ(TextOf("FloatHint/Text"), Text(182));
  // One refused and one granted. The third tap, on the claimed row, added none.
  EXPECT_EQ(RequestCount(kClaimAchievement), 2);
}

TEST_F(AchievementTest, ACreatureArrivesEvenAfterTheListWasClosed) {
  // With the two lower goals claimed, the first row is the one of a thousand meals, whose reward
  // is a creature.
  LogInWithMeals(1000, {kFiveMeals, kHundredMeals});
  const int before = Count("UI_Main/ZovevuvaInst");
  Open();
  server_.HoldAnswers(kClaimAchievement);
  Tap("UI_Achive/_items[0]");
  // Closes the list while the claim is still unanswered. The late answer must clear the waiting
  // state, mark the goal and bring the creature home, but not open the list again.
  UI_Achive::Inst().Close();
  ReleaseAnswers();

  EXPECT_FALSE(IsWaiting());
  EXPECT_FALSE(UI_Achive::IsUIActive());
  EXPECT_TRUE(GameMain::achiveUnit().IsRewardReceived(kThousandMeals));
  EXPECT_EQ(Count("UI_Main/ZovevuvaInst"), before + 1);
}

TEST_F(AchievementTest, ScrollingReachesTheLastGoalAndCullsTheFirst) {
  LogIn();
  Open();
  for (int i = 0; i < 4; ++i) Drag({0, -800}, {0, 400});
  Wait(1);
  const auto titles = TextsOf("UI_Achive/_items/_title");
  EXPECT_THAT(titles.back(), HasSubstr("Reach level 50"));
  // Rows scrolled out of view leave the scene, so the first title found is no longer the first
  // goal.
  EXPECT_THAT(titles.front(), testing::Not(HasSubstr("Welcome")));
}

class DailyTest : public GameTest {
 protected:
  // The login asks for the task list once by itself, so the edited answer is prepared after it.
  // Set any earlier, it would be used up before the screen is opened.
  void OpenWith(const WireArray& tasks) {
    LogIn();
    server_.EditNextAnswer(kListTasks,
                           [=](WireObject& answer) { answer.PutArray("items", tasks); });
    Tap("@ClickDaily");
  }

  static WireObject Task(int market_id, int value, int state) {
    return WireObject()
        .PutInt("market_id", market_id)
        .PutInt("value", value)
        .PutInt("state", state);
  }
};

TEST_F(DailyTest, TheVisitOfTheDayIsClaimedAndReachesTheHomesCounter) {
  LogIn();
  // This request belongs to the login and feeds the red dot on the home, before the screen has
  // been opened at all.
  EXPECT_EQ(RequestCount(kListTasks), 1);
  Wait(1.5);
  ASSERT_TRUE(IsShown("UI_Main/_daily_red_dot"));
  Tap("@ClickDaily");
  Shot("daily");
  EXPECT_FALSE(HomeFocus::IsFocus());

  Tap("UI_Daily/_items[0]");
  EXPECT_EQ(TextOf("GetItemHint/_itemAm"), "x3");
  Tap("GetItemHint");
  EXPECT_TRUE(IsShown("UI_Daily/_items[0]/_receivedBt"));
  ExpectInStepWithServer();

  Tap("UI_Daily/Close");
  EXPECT_TRUE(HomeFocus::IsFocus());
  EXPECT_FALSE(IsShown("UI_Main/_daily_red_dot"));
  // The reward was granted on another screen; the home must show the new amount once it is back.
  EXPECT_EQ(TextOf("UI_Main/_crystal"), "x" + FormatN0(OnServer().player.crystal));
}

TEST_F(DailyTest, OnlyAFinishedUnclaimedTaskIsSent) {
  OpenWith({Task(34002, 4, 0), Task(34003, 3, 2), Task(34005, 9, 1), Task(39999, 1, 0)});
  Shot("daily_states");
  EXPECT_EQ(TextOf("UI_Daily/_items[0]/_title"), "Serve 5 meals [00FF00](4)[-]");
  EXPECT_EQ(TextOf("UI_Daily/_items[1]/_title"), "Give 3 baths" + Text(293));
  EXPECT_EQ(Count("UI_Daily/_unCompeleteBt"), 1);
  EXPECT_EQ(Count("UI_Daily/_receivedBt"), 1);
  EXPECT_FALSE(IsShown("UI_Daily/_items[2]/_compeleteBt"));

  // Taps each of the four rows, whatever its state. None of them is both finished and unclaimed
  // with a known id, so no claim may be sent.
  for (int row = 0; row < 4; ++row) Tap("UI_Daily/_items[" + std::to_string(row) + "]");
  EXPECT_THAT(TakeHint(), HasSubstr("Data Lost"));
  EXPECT_EQ(RequestCount(kClaimTask), 0);
}

TEST_F(DailyTest, AnEmptyListShowsNoRowAndARefusedOneCloses) {
  // An empty list is a valid answer: the screen stays open without rows and has to be closed by
  // hand, unlike after the refusal below.
  OpenWith({});
  EXPECT_FALSE(IsShown("UI_Daily/_items"));
  Tap("UI_Daily/Close");

  server_.RefuseNext(server::Error::kServerFault, kListTasks);
  Tap("@ClickDaily");
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsShown("UI_Daily"));
  EXPECT_TRUE(IsShown("UI_Main"));
}

}  // namespace
}  // namespace zv
