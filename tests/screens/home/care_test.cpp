/*
 * Tests the menu that opens around a tapped creature, where items feed or wash it. LogInAndSelect
 * puts a creature in the middle of the room with a chosen feed and cleanliness, logs in and taps
 * it, so a test starts with the menu open. Items are then tapped by cell, and the effects are
 * followed on the screen, in the client's records and in the requests sent. Later tests cover held
 * fingers, late answers, closing and the layout in a corner.
 */
#include "data/data_table_manager.h"
#include "data/rows/item_data.h"
#include "frame/format.h"
#include "screens/home/home_fixture.h"
#include "world/records/achive_unit.h"
#include "world/records/player.h"

namespace zv {
namespace {

constexpr RequestKind kFeed{server::Cmd::kMain, 9};
constexpr RequestKind kWash{server::Cmd::kMain, 16};
constexpr RequestKind kStatus{server::Cmd::kMain, 20};
// Cells of the starter kit.
constexpr char kApple[] = "nubiEvent/101";
constexpr char kRiceBall[] = "nubiEvent/102";
constexpr char kSoap[] = "nubiEvent/111";

class CareMenu : public HomeFixture {
 protected:
  // A feed of 10 and a clean of 1000 are full for this creature; at those values the client
  // refuses a meal or a wash.
  int LogInAndSelect(int feed, int clean) {
    const int udid = GiveCreatureAt({}, feed, clean);
    LogIn();
    TapAt(OnScreen(udid));
    Settle();
    return udid;
  }
};

TEST_F(CareMenu, AMealIsShownCountedAndPaidFor) {
  const int udid = LogInAndSelect(0, 1000);
  EXPECT_FALSE(IsShown("playerStatus"));
  EXPECT_LT(Distance(CentreOf("nubiEvent/name_card"), {0, 192}), 1);
  Tap(kApple);
  Shot("feed");

  EXPECT_EQ(LastRequest(kFeed).GetInt("nubi_uid"), udid);
  EXPECT_EQ(TextOf("_feed_value"), "5/10");
  EXPECT_EQ(TextOf("floatPic/_text"), "[00FF00]+5");
  EXPECT_EQ(TextOf(std::string(kApple) + "/_am"), "14");
  EXPECT_EQ(GameMain::achiveUnit().feed_count, 1);
  EXPECT_TRUE(IsShown("#emoji_love"));
  // The emoji goes back to its pool by itself, so none may be left showing after the wait.
  Wait(2);
  EXPECT_FALSE(IsShown("emojiPool/_items"));
  ExpectInStepWithServer();
}

TEST_F(CareMenu, AWashChasesTheFliesAndTheHungerComesBack) {
  // One wash takes clean from 50 to 350 of 1000, shown as 35.00%. A feed of 2 is still hungry, so
  // the hunger emoji is only hidden during the wash and must return.
  LogInAndSelect(2, 50);
  Tap(kSoap);
  Shot("wash");
  EXPECT_EQ(TextOf("_clean_value"), "35.00%");
  EXPECT_FALSE(IsShown("Creatures/Flies"));
  EXPECT_TRUE(IsShown("P002"));
  EXPECT_FALSE(IsShown("#emoji_hungry"));
  EXPECT_EQ(GameMain::achiveUnit().wash_nubi, 1);
  Wait(2);
  EXPECT_TRUE(IsShown("#emoji_hungry"));
}

TEST_F(CareMenu, EachRefusalShowsItsHintAndChangesNothing) {
  server_.Edit(uid(), [](server::Account& account) { account.bag[102] = 0; });
  const int udid = LogInAndSelect(10, 1000);
  const std::string used_up = Text(126, {{"%a", DataTableManager::GetItemData(102).GetName()}});
  // The creature is full, yet the rice ball gets the used-up hint and not 177, so stock is checked
  // before hunger.
  for (const auto& [cell, hint] :
       {std::pair{kApple, Text(177)}, {kSoap, Text(190)}, {kRiceBall, used_up}}) {
    Tap(cell);
    EXPECT_EQ(TakeHint(), hint);
  }
  EXPECT_EQ(RequestCount(kFeed) + RequestCount(kWash), 0);

  // With 9 here and 10 on the server, the client lets the meal through and the server refuses it;
  // the meal must not be counted.
  Creature(udid).pUnit->feed = 9;  // The server knows better.
  Tap(kApple);
  EXPECT_EQ(RequestCount(kFeed), 1);
  EXPECT_NE(TakeHint(), "");
  EXPECT_EQ(GameMain::achiveUnit().feed_count, 0);
  ExpectInStepWithServer();
}

TEST_F(CareMenu, AHoldRepeatsUntilAHintStopsIt) {
  server_.Edit(uid(), [](server::Account& account) { account.player.lv = 20; });  // No level-up.
  LogInAndSelect(10, 0);
  // A hold this short counts as a single tap.
  Hold(CentreOf(kSoap), 0.25);
  EXPECT_EQ(RequestCount(kWash), 1);

  Client().Down(CentreOf(kSoap));
  Wait(0.2);
  Shot("hold");
  Wait(2);
  Client().Up();
  // From 0 the washes give 300, 600, 900 and then the full 1000. That is one from the short hold
  // and three from the long one; the next attempt meets the hint, which ends the repeat.
  EXPECT_EQ(RequestCount(kWash), 4);
  EXPECT_EQ(TakeHint(), Text(190));
  Wait(1);
  EXPECT_EQ(TakeHint(), "");
  ExpectInStepWithServer();
}

TEST_F(CareMenu, ALevelUpIsAnnouncedAndShown) {
  // One point short of the 20 that the first level needs, so a single meal is enough.
  server_.Edit(uid(), [](server::Account& account) { account.player.exp = 19; });
  LogInAndSelect(0, 1000);
  Tap(kApple);
  EXPECT_EQ(Client().Events().sounds.back(), "s_clear");  // After the creature's thanks.
  EXPECT_EQ(TakeHint(), Text(172));
  TapAt({-300, 300});
  EXPECT_EQ(TextOf("playerStatus/_home_lv"), Text(149) + " 2");
}

TEST_F(CareMenu, LateAnswersApplyToTheirOwnCreatureAndItem) {
  const int other = GiveCreatureAt({-250, 250}, 7);
  const int udid = LogInAndSelect(0, 0);
  // The meal and the wash are answered only after another creature has been selected. The panel
  // must keep that one's 7/10, while the fed creature gets its 5 and the emoji above it.
  server_.HoldAnswers();
  Tap(kApple);
  Tap(kSoap);
  TapAt(OnScreen(other));
  ReleaseAnswers();

  EXPECT_EQ(Creature(udid).pUnit->feed, 5);
  EXPECT_EQ(TextOf("_feed_value"), "7/10");
  EXPECT_LT(Distance(NodeOf("emojiPool/_items").LocalPosition(), InRoom(udid)), 1);
  ExpectInStepWithServer();

  // A status answer that comes after the menu has closed must not open the panel again.
  server_.HoldAnswers(kStatus);
  TapAt(OnScreen(udid));
  TapAt({-300, -400});
  ReleaseAnswers();
  EXPECT_FALSE(IsShown("nubiStatus"));

  // A refused status is passed over quietly, and the panel shows the values already known.
  server_.RefuseNext(server::Error::kServerFault, kStatus);
  TapAt(OnScreen(udid));
  EXPECT_EQ(TextOf("_feed_value"), "5/10");
  EXPECT_EQ(TakeHint(), "");
}

TEST_F(CareMenu, ClosesOnATapBesideItAndWhenItsCreatureLeaves) {
  const int udid = LogInAndSelect(10, 1000);
  const std::function<void()> ways[] = {
      [&] {
        TapAt({-300, -400});
      },
      [&] {
        Drag(OnScreen(udid), {0, -60}, 0.6);
      },
      [&] { UI_Main::Inst().DestroyNubiInst(*Creature(udid).pUnit); },
      [&] {
        Drag({400, -400}, {-400, -400});
      },
  };
  for (const auto& close : ways) {
    // The third way removes the creature, and OnScreen throws for one that is not in the home, so
    // the home is shown again before each round.
    UI_Main::Inst().Show();
    TapAt(OnScreen(udid));
    ASSERT_TRUE(IsShown("nubiEvent"));
    close();
    Settle();
    EXPECT_FALSE(IsShown("nubiEvent")) << &close - ways;
    EXPECT_FALSE(IsShown("_blackLine"));
    EXPECT_TRUE(IsShown("playerStatus"));
  }
}

TEST_F(CareMenu, StaysOnScreenInTheCornerOfTheRoom) {
  for (const int item : {103, 112}) server_.GiveItem(uid(), item, 1);
  const int udid = GiveCreatureAt({2030, -520});
  LogIn();
  Client().Wheel({}, -20);
  Wait(1);
  TapAt(OnScreen(udid));
  Wait(0.5);
  Shot("corner");
  ASSERT_EQ(Count("nubiEvent/_items"), 6);
  for (const NodeView& cell : QueryScene("nubiEvent/_items")) {
    // The intersection equals the cell only if the whole cell lies on the screen.
    EXPECT_EQ(cell.area.Intersection(Rect::Around({}, kDesignSize)), cell.area);
    EXPECT_FALSE(cell.area.Contains(OnScreen(udid)));
  }
}

}  // namespace
}  // namespace zv
