/*
 * Drives the creature bag through taps against a test server: sorting, tabs for the homes,
 * feeding, washing, selling and scrolling a long list. A test stocks the account through `Give`
 * and `server_` before it logs in and opens the bag, then compares the rows, the home behind the
 * bag or the server's state with what was done. Answers held back by the server show that a
 * pending request still finds its creature after the screen has changed.
 */
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "screens/creatures/bag/ui_nubi_pack.h"
#include "support/game_test.h"
#include "world/records/achive_unit.h"

namespace zv {
namespace {

using testing::ElementsAre;

const RequestKind kFeed{server::Cmd::kMain, 9};
const RequestKind kUseItem{server::Cmd::kMain, 10};
const RequestKind kCreatures{server::Cmd::kMain, 23};
const RequestKind kSubHomes{server::Cmd::kGacha, 13};
constexpr int kAnyError = 1131;
constexpr int kApple = 101;
constexpr int kSoap = 111;
constexpr int kPicnic = 201;
constexpr int kBroom = 211;
constexpr int kShower = 221;
// In milliseconds, and 64 bits wide because 25 days would already overflow a 32-bit int.
constexpr std::int64_t kDay = 86'400'000;

class CreatureBagTest : public GameTest {
 protected:
  CreatureBagTest() {
    server_.Edit(uid(), [](server::Account& account) {
      // Whatever the account starts with is removed, so that counts and orders rest on what the
      // test gives.
      account.creatures.clear();
      account.bag.clear();
    });
  }

  // Home 0 is the main home; the id of a sub home puts the creature there instead. The age is set
  // by moving the birth back from the server's present time.
  int Give(const std::string& name, int species, int feed, int clean, int days, int home = 0) {
    const int udid = server_.GiveCreature(uid(), species, home);
    server_.EditCreature(uid(), udid, [&](server::Creature& creature) {
      creature.nick_name = name;
      creature.feed = feed;
      creature.cur_clean = clean;
      creature.birth_tick = server_.now() - days * kDay;
    });
    return udid;
  }

  // Bun and Dot have equal feed, so that sorting by it also shows how ties fall.
  void GiveFour() {
    Give("Ash", 1016, 8, 900, 2);
    Give("Bun", 1002, 2, 50, 20);
    Give("Cob", 1022, 5, 1000, 4);
    Give("Dot", 1001, 2, 400, 1);
  }

  void Open() { Tap("_functionItem[0]"); }
  std::vector<std::string> Names() { return TextsOf("UI_NubiPack/_items/_name"); }
  void TapRow(const std::string& name) { Tap("UI_NubiPack/_items/=" + name); }
  std::string CellAmount(int item_id) {
    return TextOf("Column/" + std::to_string(item_id) + "/Am");
  }

  // The name on the row that is drawn at this height.
  std::string NameAt(float y) {
    // Both queries must list the rows in the same order, since an index from one is used in the
    // other. A height between two rows gives an empty name.
    const std::vector<NodeView> rows = QueryScene("UI_NubiPack/_items");
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].area.min.y <= y && y <= rows[i].area.max.y) return Names().at(i);
    }
    return {};
  }
};

TEST_F(CreatureBagTest, SortsByEachRuleInBothDirectionsAndRemembersTheChoice) {
  GiveFour();
  LogIn();
  Open();
  EXPECT_FALSE(HomeFocus::IsFocus());
  Tap("@ClickFilter");
  // Rule 1 follows feed, 2 cleanliness, 3 the species id and 4 the age. Bun and Dot are level
  // under 0 and 1 and keep their order in both directions, so descending is not simply ascending
  // read backwards.
  const struct {
    std::string button;
    std::vector<std::string> ascending, descending;
  } rules[] = {
      {"0", {"Bun", "Dot", "Ash", "Cob"}, {"Cob", "Ash", "Bun", "Dot"}},
      {"1", {"Bun", "Dot", "Cob", "Ash"}, {"Ash", "Cob", "Bun", "Dot"}},
      {"2", {"Bun", "Dot", "Ash", "Cob"}, {"Cob", "Ash", "Dot", "Bun"}},
      {"3", {"Dot", "Bun", "Ash", "Cob"}, {"Cob", "Ash", "Bun", "Dot"}},
      {"4", {"Dot", "Ash", "Cob", "Bun"}, {"Bun", "Cob", "Ash", "Dot"}},
  };
  for (const auto& rule : rules) {
    Tap("SortPanel/" + rule.button);
    EXPECT_EQ(Names(), rule.ascending) << rule.button;
    Tap("@ClickSortDirBt");
    EXPECT_EQ(Names(), rule.descending) << rule.button;
    // Back to ascending, because the direction outlives a change of rule.
    Tap("@ClickSortDirBt");
  }
  // Leaves rule 4 descending, the choice that must still hold after the restart.
  Tap("@ClickSortDirBt");
  Shot("bag_sort");

  Restart();
  Open();
  EXPECT_THAT(Names(), ElementsAre("Bun", "Cob", "Ash", "Dot"));
  // No button has the number 7; such a rule still puts Cob last, as rule 0 does when ascending.
  EXPECT_EQ(UI_NubiPack::SortRule(7, NubiManager::GetAllNubis()).back()->nick_name, "Cob");
}

TEST_F(CreatureBagTest, TabsShowEachHomesOwnCreatures) {
  GiveFour();
  Give("Eve", 1009, 5, 999, 3, server_.GiveSubHome(uid(), "Garden"));
  server_.GiveSubHome(uid(), "Attic", 54003);
  server_.GiveItem(uid(), kPicnic, 2);
  server_.GiveItem(uid(), kShower, 12);
  LogIn();
  GameMain::Inst()._nubiLockList.AddOnce(NubiManager::GetAllNubis()[0]->udid);
  Open();
  EXPECT_THAT(TextsOf("_pageItems/_count"), ElementsAre("4", "1", "0"));
  Shot("creature_bag");

  Tap("_pageItems[1]");
  EXPECT_THAT(Names(), ElementsAre("Eve"));
  EXPECT_EQ(TextOf("_cleanValue"), "99.90%");
  EXPECT_TRUE(IsShown("=Garden"));
  Tap("_pageItems[2]");
  EXPECT_TRUE(IsShown("_noNubi"));
  EXPECT_EQ(TextOf("UI_NubiPack/_amount"), "0/5");
  Shot("bag_empty");

  Tap("UI_NubiPack/Close");
  EXPECT_TRUE(HomeFocus::IsFocus());
}

TEST_F(CreatureBagTest, ARefusalWhileOpeningLeavesThePlayerAtHome) {
  LogIn();
  // Opening sends both requests, so they are refused in turn; neither refusal may leave the bag or
  // the waiting state behind.
  for (const RequestKind& kind : {kSubHomes, kCreatures}) {
    server_.RefuseNext(kAnyError, kind);
    Open();
    EXPECT_NE(TakeHint(), "");
    EXPECT_FALSE(UI_NubiPack::IsUIActive());
    EXPECT_FALSE(IsWaiting());
  }
}

TEST_F(CreatureBagTest, TheColumnFeedsAndWashesItsRow) {
  GiveFour();
  server_.GiveItem(uid(), kApple, 50);
  server_.GiveItem(uid(), kSoap, 1);
  LogIn();
  Open();
  TapRow("Dot");
  for (const Vec2 between : {Vec2{0, -500}, Vec2{200, 636}}) {
    TapAt(between);
    EXPECT_TRUE(IsShown("Column")) << "a tap beside the rows and tabs changes nothing";
  }
  Tap("Column/111");
  Shot("bag_column");
  // Dot starts at 400 of 1000 and the soap adds 300.
  EXPECT_EQ(TextOf("_cleanValue[1]"), "70.00%");
  EXPECT_EQ(CellAmount(kSoap), "0");

  // Dot has 2 of 10 and an apple adds 5, so it is full long before the 50 apples run out.
  Hold(CentreOf("Column/101"), 3);
  EXPECT_EQ(TakeHint(), Text(177));
  EXPECT_GT(RequestCount(kFeed), 1);
  // The client's own tally must match the number of requests sent during the hold.
  EXPECT_EQ(GameMain::achiveUnit().feed_count, RequestCount(kFeed));
  ExpectInStepWithServer();
}

TEST_F(CreatureBagTest, TheHomeFollowsWhatWasDoneInTheBag) {
  Give("Bun", 1002, 2, 50, 20);
  server_.GiveItem(uid(), kApple, 3);
  server_.GiveItem(uid(), kSoap, 1);
  LogIn();
  Tap("ZovevuvaInst");
  // Both signs must be there first, otherwise their absence at the end would prove nothing.
  ASSERT_TRUE(IsShown("#emoji_hungry") && IsShown("Flies"));
  Open();
  TapRow("Bun");
  for (const char* cell : {"Column/101", "Column/111", "Column/name_card"}) Tap(cell);
  Tap("@ClickEditName");
  Answer("Bean");
  Tap("NubiNameCard/Close");
  EXPECT_THAT(Names(), ElementsAre("Bean"));

  Tap("UI_NubiPack/Close");
  EXPECT_FALSE(IsShown("#emoji_hungry") || IsShown("Flies"));
  EXPECT_EQ(TextOf("NubiEvent/101/Am"), "2");
  EXPECT_EQ(TextOf("NubiStatus/_name"), "Bean");
}

TEST_F(CreatureBagTest, OverASubHomeTheCardIsInReachAndTheRoomFollows) {
  const int garden = server_.GiveSubHome(uid(), "Garden");
  Give("Bun", 1002, 2, 50, 20, garden);
  server_.GiveItem(uid(), kApple, 1);
  server_.GiveItem(uid(), kSoap, 1);
  LogIn();
  Tap("_functionPanel/3");
  Tap("SubHomeHandlerItem[0]");
  ASSERT_TRUE(IsShown("UI_SubHome/#emoji_hungry") && IsShown("UI_SubHome/Flies"));
  UI_NubiPack::Inst().Show();
  Wait(1);
  Tap("_pageItems[1]");
  TapRow("Bun");
  for (const char* cell : {"Column/101", "Column/111"}) Tap(cell);
  EXPECT_FALSE(IsShown("UI_SubHome/#emoji_hungry") || IsShown("UI_SubHome/Flies"));

  Tap("Column/name_card");
  // The sub home steps aside so that the card can be tapped, and returns once the bag is closed.
  EXPECT_FALSE(IsShown("UI_SubHome"));
  Tap("@ClickPack");
  SkipDialogue();
  Tap("@ClickSell");
  Confirm();
  Wait(1.5);
  EXPECT_TRUE(IsShown("_noNubi"));
  Tap("UI_NubiPack/Close");
  EXPECT_TRUE(IsShown("UI_SubHome"));
  EXPECT_FALSE(IsShown("UI_Main") || IsShown("SubHomeNubiInst"));
}

TEST_F(CreatureBagTest, ALateCareAnswerFindsItsCreatureAfterSortingOrClosing) {
  GiveFour();
  server_.GiveItem(uid(), kApple, 2);
  LogIn();
  Open();
  server_.HoldAnswers(kFeed);
  TapRow("Bun");
  Tap("Column/101");
  Tap("@ClickFilter");
  Tap("SortPanel/4");
  Tap("SortPanel/Close");
  ReleaseAnswers();
  // Sorted by age, Bun has moved to the last row. The answer raises that row from 2 to 7 and
  // leaves the others alone.
  EXPECT_THAT(TextsOf("_feedValue"), ElementsAre("2/10", "8/16", "5/20", "7/10"));

  server_.HoldAnswers(kFeed);
  TapRow("Cob");
  Tap("Column/101");
  Tap("UI_NubiPack/Close");
  // No row is left on screen to update, but the client's data must still take the answer, which
  // the comparison with the server checks.
  ReleaseAnswers();
  EXPECT_FALSE(UI_NubiPack::IsUIActive());
  EXPECT_FALSE(IsWaiting());
  ExpectInStepWithServer();
}

TEST_F(CreatureBagTest, TheBottomRowCaresForEveryone) {
  Give("Ash", 1001, 1, 1000, 2);
  for (const int item : {kPicnic, kBroom, kShower}) server_.GiveItem(uid(), item, 1);
  LogIn();
  Open();
  // The broom was given as well, yet it gets no button here.
  EXPECT_FALSE(IsShown("ForAll/211"));
  // Ash is already at 1000, so the shower brings a hint and no request, as the count below
  // confirms.
  Tap("ForAll/221");
  EXPECT_EQ(TakeHint(), Text(190));
  Tap("ForAll/201");
  EXPECT_EQ(Confirm(false), Text(12004));
  EXPECT_FALSE(HomeFocus::IsFocus());
  EXPECT_EQ(RequestCount(kUseItem), 0);

  Tap("ForAll/201");
  Confirm();
  EXPECT_EQ(TextOf("_feedValue"), "10/10");
  // The one picnic is used up, so its button goes.
  EXPECT_FALSE(IsShown("ForAll/201"));
  EXPECT_FALSE(HomeFocus::IsFocus());
}

TEST_F(CreatureBagTest, InALongListATapLandsOnTheRowUnderTheFinger) {
  for (int i = 0; i < 300; ++i) Give("N" + std::to_string(i), 1001 + i % 24, 5, 500, 2);
  LogIn();
  Open();
  // Rows out of sight are culled, so few of the 300 are in the scene.
  EXPECT_LT(Count("UI_NubiPack/_items"), 20);
  for (int i = 0; i < 6; ++i) Drag({0, -600}, {0, 500});
  Wait(3);
  EXPECT_LT(Count("UI_NubiPack/_items"), 20);

  // Each sale shifts the rows below it, culled ones included.
  for (const float wanted_y : {400, -500, 0}) {
    // If the height falls into a gap between rows, 20 more reaches a row.
    const float y = NameAt(wanted_y).empty() ? wanted_y + 20 : wanted_y;
    const std::string name = NameAt(y);
    TapAt({0, y});
    Tap("Column/name_card");
    // Stops the test here, because going on would sell the wrong creature.
    ASSERT_EQ(TextOf("NubiNameCard/_name"), name);
    Tap("@ClickPack");
    SkipDialogue();
    Tap("@ClickSell");
    Confirm();
    Wait(1.5);
    EXPECT_THAT(Names(), testing::Not(testing::Contains(name)));
    EXPECT_FALSE(HomeFocus::IsFocus());
  }
  EXPECT_EQ(TextOf("UI_NubiPack/_amount"), "297/297");
  // Three sales leave 297 rows of 192 each; the grid keeps the height of culled rows too.
  EXPECT_EQ(NodeOf("UI_NubiPack/_grid").Size().y, 297 * 192);
}

}  // namespace
}  // namespace zv
