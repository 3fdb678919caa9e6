/*
 * Covers the creatures in the home room: their breathing and hopping, opening gift boxes, the
 * arrow towards a box, and dragging. The tests place creatures on the server or in the save before
 * login, then act through the pointer at OnScreen and compare with InRoom, which differ once the
 * room is scrolled. Boxes are put on the client's records afterwards, and the screen is shown
 * again so that it picks them up.
 */
#include <glm/common.hpp>

#include "frame/format.h"
#include "platform/widgets/sprite.h"
#include "screens/home/home_fixture.h"
#include "screens/home/main/dropping_poll.h"
#include "world/records/nubi_record.h"

namespace zv {
namespace {

constexpr RequestKind kPoll{server::Cmd::kMain, 2};
constexpr RequestKind kPosition{server::Cmd::kMain, 21};
constexpr int kGiftBox = 701;
constexpr double kLongPress = 0.6;

class Creatures : public HomeFixture {
 protected:
  // Changes the record only; the new Show is what makes the screen notice it. Needs a client that
  // is logged in.
  static void PutInBox(int udid) {
    NubiManager::GetNubi(udid)->PutInBox(kGiftBox);
    UI_Main::Inst().Show();
  }
  void TapBox(int udid, int times) {
    while (times-- > 0) TapAt(OnScreen(udid));
  }
  static float PollSeconds() { return UI_Main::Inst().droppingPoll->check_poo_timeout; }
};

TEST_F(Creatures, BreatheAndReactToATap) {
  const int udid = GiveCreatureAt({});
  LogIn();
  // Looks every 0.05 seconds, 40 times, so a frame that shows only briefly is still found.
  const auto shows_within_two_seconds = [&](std::string_view sprite) {
    for (int step = 0; step < 40; ++step, Wait(0.05)) {
      if (SpriteOf("ZovevuvaInst/_pic") == sprite) return true;
    }
    return false;
  };
  EXPECT_FLOAT_EQ(NodeOf("ZovevuvaInst/_pic").Scale().x, 0.7f);
  EXPECT_TRUE(shows_within_two_seconds("pet_01_breathe"));
  TapAt(OnScreen(udid));
  EXPECT_TRUE(Heard("nubi_01"));
  EXPECT_TRUE(shows_within_two_seconds("pet_01_hop"));
  EXPECT_TRUE(shows_within_two_seconds("pet_01_breathe"));
  // One tap gives one hop, after which only breathing goes on.
  EXPECT_FALSE(shows_within_two_seconds("pet_01_hop"));
}

TEST_F(Creatures, OneWithoutFramesBreathesAboutItsOwnSize) {
  constexpr int kShyToadstool = 1013;
  const int udid = GiveCreatureAt({}, 10, 1000, kShyToadstool);
  LogIn();
  const float size = Creature(udid).pUnit->SizeByAge();
  // The second showing must give the same range. If breathing started from the current scale and
  // not from the size by age, the creature would drift with each Show.
  for (int showing = 0; showing < 2; ++showing, UI_Main::Inst().Show()) {
    Vec2 least{9, 9};
    Vec2 most{};
    for (int step = 0; step < 40; ++step, Wait(0.05)) {
      const Vec2 scale = NodeOf("ZovevuvaInst/_pic").Scale();
      least = glm::min(least, scale);
      most = glm::max(most, scale);
    }
    EXPECT_NEAR(least.x, size, 0.005) << showing;
    EXPECT_NEAR(most.x, size * 1.04f, 0.005) << showing;
    EXPECT_NEAR(least.y, size * 0.97f, 0.005) << showing;
  }
}

TEST_F(Creatures, ABoxOpensAtTheSixthTapAndTheScareLastsAMinute) {
  const int udid = GiveCreatureAt({});
  LogIn();
  PutInBox(udid);
  int opened = 0;
  Creature(udid).AddOpenBoxEvent([&] { ++opened; });
  // The box must hold through five taps, and none of them may open the creature's own menu.
  TapBox(udid, 5);
  Shot("box");
  EXPECT_TRUE(Creature(udid).IsInBox());
  EXPECT_FALSE(IsShown("nubiEvent"));

  TapBox(udid, 1);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(TextOf("getItemHint/_Msg"), Text(173));
  EXPECT_FALSE(IsShown("PackArrow"));
  Tap("getItemHint/_closeBt");
  Shot("scared");
  // Starts the count afresh: 38 polls in 58 seconds is one about every 1.5 seconds, against one in
  // 30 once the scare is over.
  server_.ForgetRequests();
  Wait(58);
  EXPECT_NEAR(RequestCount(kPoll), 38, 1);
  EXPECT_TRUE(IsShown("#emoji_scary"));
  Wait(2);
  EXPECT_FALSE(IsShown("#emoji_scary"));
  EXPECT_EQ(PollSeconds(), 30);
}

TEST_F(Creatures, TheFastPollEndsEvenWhenTheScaredOneHasLeft) {
  const int udid = GiveCreatureAt({});
  LogIn();
  // Makes the species known, so that no message covers the screen when the box opens.
  GameMain::Inst().AddRecord(NubiRecord(1001));
  PutInBox(udid);
  TapBox(udid, 6);
  EXPECT_FALSE(IsShown("getItemHint/_Msg"));
  // The creature that caused the fast poll is gone, so its end cannot depend on that creature's
  // own timer.
  UI_Main::Inst().DestroyNubiInst(*Creature(udid).pUnit);
  Wait(61);
  EXPECT_EQ(PollSeconds(), 30);
}

TEST_F(Creatures, ABoxIsNewInTheAlbumOnlyForASpeciesNotSeenBefore) {
  constexpr int kBunny = 1002;
  GiveCreatureAt({-300, 0});
  const int another_cub = GiveCreatureAt({0, 0});
  const int bunny = GiveCreatureAt({-300, 250}, 10, 1000, kBunny);
  const int second_bunny = GiveCreatureAt({0, 250}, 10, 1000, kBunny);
  LogIn();  // The collection book stays closed.
  // The second cub is not new, as the first stands in the room without a box. Of the two bunnies
  // only the one opened first is new; opening it records the species for the other.
  for (const int udid : {another_cub, bunny, second_bunny}) {
    NubiManager::GetNubi(udid)->PutInBox(kGiftBox);
  }
  UI_Main::Inst().Show();
  for (const auto& [udid, is_new] :
       {std::pair{another_cub, false}, {bunny, true}, {second_bunny, false}}) {
    TapBox(udid, 6);
    EXPECT_EQ(IsShown("getItemHint/_Msg"), is_new) << udid;
    Tap("getItemHint/_closeBt");
  }
}

TEST_F(Creatures, TheArrowPointsTowardsABoxThatIsOutOfSight) {
  const int udid = GiveCreatureAt({});
  LogIn();
  PutInBox(udid);
  // The second turn undoes the first and goes 8 further, so the box leaves the view on the other
  // side and the arrow must change sides too.
  for (const auto& [notches, side] : {std::pair{8.f, 1.f}, {-16.f, -1.f}}) {
    Client().Wheel({}, notches);
    Wait(1);
    Shot("arrow");
    EXPECT_EQ(NodeOf("PackArrow").Alpha(), 1);
    EXPECT_GT(CentreOf("PackArrow/Arrow").x * side, 0);
    EXPECT_NEAR(CentreOf("PackArrow/Arrow").y, OnScreen(udid).y, 1);
  }
}

TEST_F(Creatures, TheArrowShowsTheWayToTheNextBoxOnceOneIsOpen) {
  const int first = GiveCreatureAt({});
  const int second = GiveCreatureAt({-300, 200});
  LogIn();
  for (const int udid : {first, second}) NubiManager::GetNubi(udid)->PutInBox(kGiftBox);
  UI_Main::Inst().Show();
  // The arrow must still be there for the second box after the first is opened, and go only when
  // none is left.
  for (const int udid : {first, second}) {
    EXPECT_TRUE(IsShown("PackArrow")) << udid;
    TapBox(udid, 6);
    Tap("getItemHint/_closeBt");
  }
  EXPECT_FALSE(IsShown("PackArrow"));
}

TEST_F(Creatures, ADraggedOneIsThereAfterARestart) {
  const int udid = GiveCreatureAt({}, 0);
  const int bystander = GiveCreatureAt({-300, 200});
  LogIn();
  // The creature hangs 96 above the pointer, so it lands at 200.9 and -300.7. Both lose their
  // fraction towards zero, giving 200 and -300; rounding down would give -301.
  Drag({}, {200.9f, -396.7f}, kLongPress);

  EXPECT_EQ(OnScreen(bystander).x, -300);
  EXPECT_FALSE(IsShown("nubiEvent"));
  EXPECT_EQ(LastRequest(kPosition).GetInt("x"), 200);
  EXPECT_EQ(LastRequest(kPosition).GetInt("y"), -300);
  // The bubble has to travel along with the creature.
  EXPECT_LT(Distance(NodeOf("emojiPool/_items").LocalPosition(), InRoom(udid)), 1);
  Restart();
  EXPECT_EQ(InRoom(udid), Vec2(200, -300));
}

TEST_F(Creatures, OneDroppedBeyondTheMarkerKeepsItsHeight) {
  const int udid = GiveCreatureAt({-1800, 0});
  LogIn();
  Client().Wheel({}, 20);
  Wait(1);
  // Sideways the creature is stopped at the left marker, while its height comes from the drop: 404
  // plus 96 is 500.
  Drag(OnScreen(udid), {-530, 404}, kLongPress);
  EXPECT_EQ(InRoom(udid).x, UI_Main::Inst().GetP2().LocalPosition().x);
  EXPECT_NEAR(InRoom(udid).y, 500, 1);
}

TEST_F(Creatures, TheSlideModeDecidesWhetherAHoldPicksOneUp) {
  const int udid = GiveCreatureAt({});
  LogIn();
  // Modes 0 and 2 let a hold carry creatures. In 1 and 3 the same hold counts as a tap and opens
  // the creature's menu.
  for (const auto& [mode, carried] : {std::pair{0, true}, {1, false}, {2, true}, {3, false}}) {
    GameMain::saveData().slide_mode = mode;
    // Closes what the round before may have opened, so that nubiEvent tells about this round
    // alone.
    UI_Main::Inst().ClearSelection();
    Client().Down(OnScreen(udid));
    Wait(kLongPress);
    EXPECT_EQ(Creature(udid).isDraging(), carried) << mode;
    Client().Up();
    Settle();
    EXPECT_EQ(IsShown("nubiEvent"), !carried) << mode;
  }
}

TEST_F(Creatures, ASlowScrollThatBeginsOnOneDoesNotPickItUp) {
  const int udid = GiveCreatureAt({});
  LogIn();
  Client().Down({});
  // Slow enough to outlast a long press, so only the movement can keep the creature from being
  // picked up. It stays at its place in the room and moves on the screen with the scroll.
  Client().Glide({-400, 0}, 60);
  Client().Up();
  EXPECT_EQ(InRoom(udid), Vec2(0, 0));
  EXPECT_LT(OnScreen(udid).x, -300);
}

}  // namespace
}  // namespace zv
