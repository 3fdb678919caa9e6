/*
 * Drives the viewer of a friend's home through the client against a test server: moving between
 * homes, washing creatures with an item, the name hint on a tapped creature and the running
 * message board. Each test first shapes the owner's account on the server and then calls Visit,
 * which walks there from login through the friend list. Most checks read what is on screen, while
 * the wash tests also count requests and compare the player's bag and experience with the server.
 */
#include "screens/home/viewer/hview_nubi.h"
#include "screens/social/social_test.h"
#include "world/creatures/sprite_animated.h"
#include "world/records/player.h"

namespace zv {
namespace {

using testing::HasSubstr;

// The player has a friend with an empty home to furnish.
class HomeViewerTest : public SocialTest {
 protected:
  static constexpr RequestKind kWash{Cmd::kFriend, 3};
  static constexpr RequestKind kLine{Cmd::kFriend, 1};
  static constexpr int kShower = 221;  // The starter kit has two.

  // Clearing the creatures makes later counts of HviewNubi depend only on AddCreature. The body
  // can use owner_ although it is declared last, because member initialisers run before it.
  HomeViewerTest() {
    EditOwner([](server::Account& owner) { owner.creatures.clear(); });
  }

  void EditOwner(const std::function<void(server::Account&)>& edit) { server_.Edit(owner_, edit); }

  // Home 0 is the main home. A clean value of 1000 leaves nothing to wash, while 999 already does.
  int AddCreature(Vec2 place, int clean = 1000, int home = 0) {
    const int udid = server_.GiveCreature(owner_, 1001, home);
    server_.EditCreature(owner_, udid, [&](server::Creature& creature) {
      creature.nick_name = "Bun";
      creature.x = static_cast<int>(place.x);
      creature.y = static_cast<int>(place.y);
      creature.cur_clean = clean;
    });
    return udid;
  }

  void Visit() {
    LogIn();
    OpenFriends();
    Tap("FriendItem");
    Tap("@ClickViewHome");
  }

  // Counts from the last TakeEvents, so a test calls that first to leave out earlier sounds.
  int Voices() {
    return std::ranges::count_if(Client().Events().sounds,
                                 [](const std::string& key) { return key.starts_with("nubi_"); });
  }

  const int owner_ = NewFriend("Pal").uid;
};

TEST_F(HomeViewerTest, OpensOnTheOwnersChosenHomeAndMovesBetweenHomes) {
  const int garden = server_.GiveSubHome(owner_, "Garden");
  server_.GiveSubHome(owner_, "A room with a long name", 54002);
  AddCreature({200, -300});
  AddCreature({0, 0}, 1000, garden);
  AddCreature({-150, -200}, 1000, garden);
  server_.GiveDecoration(owner_, 555, garden);
  EditOwner([&](server::Account& owner) { owner.shown_home = garden; });
  Visit();
  EXPECT_EQ(TextOf("SubHomeInfo/Name"), "Garden");
  EXPECT_EQ(Count("HviewNubi"), 2);
  EXPECT_EQ(Count("UI_HomeViewer/_decorates"), 1);
  // A creature stored at exactly (0, 0) is given another place, unlike the one at (200, -300)
  // below, which keeps its own.
  EXPECT_NE(CentreOf("HviewNubi[0]"), Vec2(0, 0));
  Shot("viewer_sub_home");

  Tap("@BackToMain");
  EXPECT_EQ(Count("HviewNubi"), 1);
  EXPECT_EQ(CentreOf("HviewNubi"), Vec2(200, -300));
  EXPECT_FALSE(IsShown("UI_HomeViewer/_decorates"));

  Tap("@ClickSubHomeBt");
  EXPECT_EQ(TextOf("HomeViewerSubHomeItem/_am"), "x2");
  Shot("viewer_rooms");
  Tap("HomeViewerSubHomeItem[1]");
  EXPECT_EQ(TextOf("SubHomeInfo/Name"), "A room with a long name");
  EXPECT_EQ(Count("HviewNubi"), 0);
  // One answer carries all the homes, so moving between them asks nothing more of the server.
  EXPECT_EQ(RequestCount(kViewHome), 1);
}

TEST_F(HomeViewerTest, ARefusedVisitLeavesThePlayerWithTheirFriends) {
  server_.RefuseNext(1134, kViewHome);
  Visit();
  EXPECT_EQ(TextOf("FloatHint/Text"), Yellow(Text(281)));
  EXPECT_TRUE(IsShown("FriendItem"));
  EXPECT_FALSE(IsShown("UI_HomeViewer") || IsWaiting());
}

TEST_F(HomeViewerTest, WashesUntilTheItemIsUsedUp) {
  // Lays twelve creatures out in four columns, x from -360 to 360, and three rows, y at 60, -170
  // and -400, so that they do not share a place.
  for (int i = 0; i < 12; ++i) AddCreature({i % 4 * 240 - 360, i / 4 * -230 + 60}, 0);
  Visit();
  EXPECT_EQ(Count("HviewNubi/Flies"), 12);
  // A refused wash must neither use up an item nor send the friend a line. The x1 further down
  // proves the first, since the kit starts with two.
  server_.RefuseNext(1131, kWash);
  Tap("@ClickItem");
  EXPECT_EQ(Confirm(), Text(355));
  EXPECT_NE(TakeHint(), "");
  EXPECT_EQ(RequestCount(kLine), 0);
  Shot("viewer_dirty");

  Client().TakeEvents();
  Tap("@ClickItem");
  Confirm();
  Shot("viewer_washed");
  TakeHint();
  EXPECT_EQ(Count("HviewNubi/Flies"), 0);
  // Twelve creatures are washed but only ten are heard, so the number of voices is capped.
  EXPECT_EQ(Voices(), 10);
  EXPECT_EQ(TextOf("HomeViewItems/am"), "x1");
  EXPECT_EQ(GameMain::player().exp, OnServer().player.exp);
  EXPECT_EQ(LastRequest(kLine).GetText("msg"), Replace(Text(20094), "%a", Text(40221)));

  // One wash from 0 removes the flies without reaching 1000, so a second is still accepted. It
  // takes the last item, and the third tap gets a hint instead of a question.
  Tap("@ClickItem");
  Confirm();
  TakeHint();
  Tap("@ClickItem");
  EXPECT_EQ(TakeHint(), Yellow(Text(284)));
  ExpectInStepWithServer();
}

TEST_F(HomeViewerTest, WashesOnlyWhileACreatureOfAnyHomeIsDirty) {
  AddCreature({100, 0});
  // The only dirty creature is one point short and lives in a home that is not on screen, yet it
  // is enough to allow the wash.
  AddCreature({100, 0}, 999, server_.GiveSubHome(owner_));
  Visit();
  Tap("@ClickItem");
  EXPECT_EQ(Confirm(), Text(355));
  TakeHint();
  Tap("@ClickItem");
  EXPECT_EQ(TakeHint(), Text(190));
}

TEST_F(HomeViewerTest, AWashAnsweredAfterLeavingStillReachesTheBagAndTheFriend) {
  AddCreature({100, 0}, 0);
  Visit();
  // Holding the answer lets the viewer be destroyed while the wash is pending. What follows the
  // answer must therefore not depend on the viewer still existing.
  server_.HoldAnswers(kWash);
  Tap("@ClickItem");
  Confirm();
  NodeOf("UI_HomeViewer").Destroy();
  ReleaseAnswers();
  EXPECT_FALSE(IsShown("UI_HomeViewer") || IsWaiting());
  EXPECT_EQ(GameMain::Inst().FindItemAmountByID(kShower), 1);
  EXPECT_EQ(LastRequest(kLine).GetInt("fid"), owner_);
}

TEST_F(HomeViewerTest, ATappedCreatureShowsItsNameEvenWithoutAReaction) {
  AddCreature({100, -200});
  Visit();
  Client().TakeEvents();
  Tap("HviewNubi");
  EXPECT_EQ(TextOf("NubiNameHint/_title"), "Bun");
  EXPECT_EQ(Voices(), 1);
  Shot("viewer_name");
  // The drag moves the view, and the hint has to stay over its creature.
  Drag({-200, 200}, {0, 200});
  EXPECT_NEAR(CentreOf("NubiNameHint/_title").x, CentreOf("HviewNubi").x, 20);
  Wait(4);
  EXPECT_FALSE(IsShown("NubiNameHint"));

  SpriteAnimated& animator = NodeOf("HviewNubi").Get<HviewNubi>()->_anim();
  // Without the reaction animation the tap still shows the name but plays no voice, so the count
  // stays at 1.
  NpcData::Animations idle_only = animator.AniGroup();
  idle_only.erase(SpriteAnimated::kReaction);
  animator.SetAniGroup(idle_only);
  Client().Press(Key::Q);
  TapAt({100, -200});
  EXPECT_TRUE(IsShown("NubiNameHint"));
  EXPECT_EQ(Voices(), 1);
  Tap("UI_HomeViewer/Close");
  EXPECT_FALSE(IsShown("NubiNameHint"));
}

TEST_F(HomeViewerTest, TheBoardRunsItsMessageAcrossAndPauses) {
  EditOwner([](server::Account& owner) { owner.running_message = "[FF0000]Welcome! ようこそ 🎉"; });
  Visit();
  Wait(1.5);
  EXPECT_THAT(TextOf("RunMassage/_text"), HasSubstr("[FF0000]Welcome!"));
  EXPECT_FALSE(IsRecoloured(*NodeOf("RunMassage/_text").Get<Label>()));
  // Measured from the middle of the slider, the text starts more than 500 to the right, crosses
  // the middle about 9.2 seconds after the visit and rests at the mirrored place on the left. By
  // 17.7 seconds it is on the right again for the next run.
  const auto offset = [&] { return CentreOf("RunMassage/_text").x - CentreOf("_slider").x; };
  const float start = offset();
  EXPECT_GT(start, 500);
  Wait(7.7);
  EXPECT_NEAR(offset(), 0, 50);
  Shot("viewer_board");
  Wait(6);
  EXPECT_NEAR(offset(), -start, 1);
  Wait(2.5);
  EXPECT_GT(offset(), 0);

  TapAt({0, 0});
  EXPECT_FALSE(IsShown("RunMassage"));
}

TEST_F(HomeViewerTest, AHomeWithoutAMessageHasNoBoard) {
  Visit();
  Wait(2);
  EXPECT_TRUE(Logged("No Use"));
  EXPECT_FALSE(IsShown("RunMassage"));
}

}  // namespace
}  // namespace zv
