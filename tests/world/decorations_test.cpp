/*
 * Plays the home screen's decorations against the test server: dragging, deleting, tapping, moving
 * into sub homes and showing the right set for the chosen home. A test first fills the account
 * through server_ and the local save through save_, then logs in, acts with the pointer and
 * compares the client's records, the scene and the server's account. The order matters, since
 * after LogIn the tests change settings through GameMain::saveData() instead. Several tests swap
 * what the pool shows while an object is in use, because its objects are used again for other
 * decorations.
 */
#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "screens/home/main/ui_main.h"
#include "support/game_test.h"
#include "world/decorations/decorate_pool.h"
#include "world/records/achive_unit.h"
#include "world/records/decorate_unit.h"
#include "world/records/nubi_manager.h"
#include "world/sub_home_panel/sub_home_handler.h"

namespace zv {
namespace {

constexpr RequestKind kMove{server::Cmd::kGacha, 6};
constexpr RequestKind kDelete{server::Cmd::kGacha, 7};
constexpr RequestKind kListSubHomes{server::Cmd::kGacha, 13};
constexpr RequestKind kRehomeCreature{server::Cmd::kGacha, 15};

constexpr int kSofa = 562;
constexpr int kJukebox = 524;
constexpr double kLongPress = 0.6;
// A carried thing hangs this far above the pointer, so that dropping at y -300 leaves it at -204.
constexpr Vec2 kCarriedAbove{0, 96};

class DecorationsTest : public GameTest {
 protected:
  // Turns a world position into the units that the pointer calls take.
  Vec2 PlaceOf(std::string_view query) {
    return NodeOf(query).WorldPosition() * kLocalUnitsPerWorldUnit;
  }

  // Leaves the pointer down; DropAt has to follow to let go.
  void PickUp(std::string_view query) {
    Client().Down(PlaceOf(query));
    Wait(kLongPress);
  }

  void DropAt(Vec2 pointer) {
    Client().Glide(pointer);
    Client().Up();
    Settle();
  }

  // Here the pointer itself goes to the button, while DropOnEntry aims lower so that the carried
  // thing ends up on the entry.
  void ThrowAway() {
    PickUp("Decoration");
    DropAt(CentreOf("TrashButton"));
  }

  void DropOnEntry(std::string_view query, int index) {
    PickUp(query);
    DropAt(CentreOf("SubHomeHandlerItem[" + std::to_string(index) + "]") - kCarriedAbove);
  }

  // Goes into the save, so call it before LogIn.
  void PutCreatureAt(int udid, int x, int y) { save_.nubiSavePoints.push_back({udid, x, y}); }

  static DecoratePool& Pool() { return *UI_Main::Inst()._decoratePool; }
  static SubHomeHandler& Panel() { return *UI_Main::Inst().subHomeHandler; }
};

TEST_F(DecorationsTest, ADraggedOneIsThereAfterARestart) {
  server_.GiveDecoration(uid(), kSofa);
  LogIn();
  // The corner must stay where it is: a drag that also scrolled the room would move it.
  const Vec2 corner = UI_Main::Inst().GetP1().WorldPosition();
  Drag(PlaceOf("Decoration"), {-250, -300}, kLongPress);
  EXPECT_EQ(UI_Main::Inst().GetP1().WorldPosition(), corner);
  EXPECT_FALSE(IsShown("TrashButton"));

  Restart();
  EXPECT_LT(Distance(PlaceOf("Decoration"), Vec2{-250, -300} + kCarriedAbove), 1);
}

TEST_F(DecorationsTest, ItStaysInsideTheRoomSideways) {
  server_.GiveDecoration(uid(), kSofa);
  LogIn();
  // Sideways the drop is held at the corner marker, but the height is free: 700 for the pointer
  // plus 96 gives 796.
  Drag(PlaceOf("Decoration"), {9000, 700}, kLongPress);
  EXPECT_NEAR(NodeOf("Decoration").WorldPosition().x, UI_Main::Inst().GetP1().WorldPosition().x,
              1e-4);
  EXPECT_NEAR(PlaceOf("Decoration").y, 796, 1);
}

TEST_F(DecorationsTest, NeitherAScrollNorAForbiddingSlideModePicksOneUp) {
  server_.GiveDecoration(uid(), kSofa);
  LogIn();
  Client().Down(PlaceOf("Decoration"));
  // The pointer moves before the long press is over, which makes it a scroll. Resting afterwards
  // with the button still down must not turn it into a pick-up.
  Client().Glide({200, 0}, 4);
  Wait(kLongPress);
  Client().Up();
  for (const int mode : {SlideMode::kCreatures, SlideMode::kNeither}) {
    GameMain::saveData().slide_mode = mode;
    Hold(PlaceOf("Decoration"), kLongPress);
  }
  // Covers the scroll and both slide modes at once, as a finished drag would have sent a move.
  EXPECT_EQ(RequestCount(kMove), 0);
}

TEST_F(DecorationsTest, ADragThatIsCutShortIsUndone) {
  server_.GiveDecoration(uid(), kSofa);
  LogIn();
  PickUp("Decoration");
  // Closing the screen in the middle of a drag puts the decoration back at its old place. The
  // release that follows no longer belongs to a drag and must not move it.
  UI_Main::Inst().Close();
  DropAt({300, 300});
  UI_Main::Inst().Show();
  Settle();
  EXPECT_EQ(NodeOf("Decoration").LocalPosition(), Vec2{});
  EXPECT_FALSE(IsShown("TrashButton"));
}

TEST_F(DecorationsTest, TheTrashDeletesUnlessLockedDeclinedOrRefused) {
  const int id = server_.GiveDecoration(uid(), kSofa);
  save_.delete_decorate_main = false;
  // Starting from 1, the single delete that succeeds makes 2, which is the count the cup hint
  // below announces. The locked, declined and refused tries must not add to it.
  server_.Edit(uid(), [](server::Account& account) { account.achievements.decorate_delete = 1; });
  LogIn();
  PickUp("Decoration");
  EXPECT_TRUE(IsShown("_deleteBtDenied"));
  Shot("trash_locked");
  DropAt(CentreOf("TrashButton"));
  EXPECT_EQ(TextOf("SideHint/Text"), Text(414));

  // The client is running by now, so the switch is changed in its live save and no longer in
  // save_.
  GameMain::saveData().delete_decorate_main = true;
  ThrowAway();
  EXPECT_EQ(Confirm(false), Text(195));
  EXPECT_EQ(RequestCount(kDelete), 0);

  // After a refusal the record has to survive, so that the next try still has something to delete.
  server_.RefuseNext(1, kDelete);
  ThrowAway();
  Confirm();
  EXPECT_NE(TakeHint(), "");
  EXPECT_TRUE(GameMain::Inst().GetDecorate(id));

  ThrowAway();
  Confirm();
  EXPECT_FALSE(IsShown("Decoration"));
  EXPECT_FALSE(GameMain::Inst().GetDecorate(id));
  EXPECT_EQ(GameMain::achiveUnit().decorate_delete, 2);
  EXPECT_EQ(TextOf("CupHint/_title"), "Clear out 2 decorations");
  EXPECT_FALSE(IsWaiting());
}

// The answer to the delete arrives when the object already shows another decoration. It must
// remove the sofa's record without hiding the jukebox, so the handler cannot rely on the object
// still being the sofa's.
TEST_F(DecorationsTest, ADeleteAnswerSparesWhatTheObjectShowsByThen) {
  server_.GiveDecoration(uid(), kSofa);
  // Lies in a sub home, so it is known to the client but not shown until the test adds it.
  const int other = server_.GiveDecoration(uid(), kJukebox, server_.GiveSubHome(uid()));
  LogIn();
  server_.HoldAnswers(kDelete);
  ThrowAway();
  Confirm();
  Pool().HideAll();
  Pool().AddDecorates(GameMain::Inst().GetDecorate(other));
  ReleaseAnswers();
  EXPECT_EQ(SpriteOf("Decoration"), "deco_jukebox");
  EXPECT_EQ(GameMain::Inst()._decorates.size(), 1);
}

TEST_F(DecorationsTest, TheJukeboxPlaysTheNextTuneOnAPlainTapOnly) {
  server_.GiveDecoration(uid(), kJukebox);
  // The last of 18 tunes, counted from 0. The next one wraps round to 0, which the hint shows as
  // 1/18.
  save_.bgm_id = 17;
  LogIn();
  Tap("@ClickMenuBt");
  // With the menu open, a tap only closes it. Neither this tap nor the long hold below may change
  // the tune.
  TapAt(PlaceOf("Decoration"));
  EXPECT_FALSE(UI_Main::Inst().IsMenuPanelOpen());
  Hold(PlaceOf("Decoration"), kLongPress);
  EXPECT_EQ(GameMain::saveData().bgm_id, 17);

  TapAt(PlaceOf("Decoration"));
  EXPECT_EQ(GameMain::saveData().bgm_id, 0);
  EXPECT_EQ(TextOf("TopHint/Text"), "[D4FF2F]Music 1/18");
}

TEST_F(DecorationsTest, EachOtherTapActionHasADecorationThatOpensItsScreen) {
  const std::pair<int, const char*> cases[] = {{521, "UI_Chat"},          {522, "UI_NubiPack"},
                                               {523, "UI_Friend"},        {525, "UI_LaBar"},
                                               {526, "UI_SetRunMessage"}, {527, "UI_Lottery"}};
  for (const auto& [item, screen] : cases) {
    // Removes the decoration of the round before, so that the query finds just the new one.
    server_.Edit(uid(), [](server::Account& me) { me.decorations.clear(); });
    server_.GiveDecoration(uid(), item);
    LogIn();
    TapAt(PlaceOf("Decoration"));
    EXPECT_TRUE(IsShown(screen)) << screen;
  }
}

TEST_F(DecorationsTest, OnlyTheSwatterChasesFlies) {
  const int swatter = server_.GiveDecoration(uid(), ItemId::kFlySwatter);
  // Kept in a sub home so that only the test decides when it is shown.
  const int sofa = server_.GiveDecoration(uid(), kSofa, server_.GiveSubHome(uid()));
  const int udid = server_.GiveCreature(uid());
  server_.EditCreature(uid(), udid, [](server::Creature& creature) { creature.cur_clean = 50; });
  PutCreatureAt(udid, 200, 0);
  LogIn();

  // The sofa goes first. The check at the start of the second round then proves that it left the
  // flies alone, and the one after the loop that the swatter did not.
  for (const int id : {sofa, swatter}) {
    EXPECT_TRUE(IsShown("Flies"));
    Pool().HideAll();
    Pool().AddDecorates(GameMain::Inst().GetDecorate(id));
    Hold(PlaceOf("Decoration"), 1);
  }
  EXPECT_FALSE(IsShown("Flies"));
  EXPECT_TRUE(Heard("S_002"));
}

TEST_F(DecorationsTest, ScatteringUploadsOneAfterAnother) {
  for (int i = 0; i < 8; ++i) server_.GiveDecoration(uid(), kSofa);
  LogIn();
  Pool().ResetDecoratePosition();
  // Four of the eight requests after 0.35 seconds show that the uploads are spread out in time.
  // Sending all at once would give 8 here.
  Wait(0.35);
  EXPECT_EQ(RequestCount(kMove), 4);
  Wait(1);
  for (const server::Decoration& stored : OnServer().decorations) {
    EXPECT_NE(stored.x, 0);
    EXPECT_EQ(stored.x, GameMain::Inst().GetDecorate(stored.id)->x);
  }
}

TEST_F(DecorationsTest, ThePanelListsSubHomesInThePlayersOrder) {
  const int first = server_.GiveSubHome(uid(), "Garden");
  server_.GiveSubHome(uid(), "Beach", 54002);
  const int third = server_.GiveSubHome(uid(), "Tea room", 54005);
  // The second number is the place in the list, so the tea room comes before the garden. The beach
  // has no entry and goes to the end.
  save_.subHomeSortStructs = {{first, 2}, {third, 1}};
  LogIn();

  // When the list cannot be fetched, the panel stays closed and a hint says so. The second Show
  // must then work as if nothing had happened.
  server_.RefuseNext(1, kListSubHomes);
  Panel().Show();
  Settle();
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(Panel().IsShow());

  Panel().Show();
  Settle();
  EXPECT_THAT(TextsOf("SubHomeHandler/_name"), testing::ElementsAre("Tea room", "Garden", "Beach"));
  EXPECT_FALSE(IsShown("SubHomeHandler/_noItem"));
  Shot("rooms_list");
  // The open panel must leave these parts of the home screen free.
  for (const char* covered : {"NubiBannerView", "NubiBannerView/msg", "_lotteryBt"}) {
    const Rect area = QueryScene(covered).front().area;
    for (const char* part : {"SubHomeHandler", "SubHomeHandler/Close", "SubHomeHandler/Hint"}) {
      EXPECT_FALSE(QueryScene(part).front().area.Overlaps(area)) << part << " covers " << covered;
    }
  }
}

TEST_F(DecorationsTest, WhatIsDroppedOnAnEntryMovesIn) {
  const int full = server_.GiveSubHome(uid(), "Crowded");
  const int garden = server_.GiveSubHome(uid(), "Garden");
  // Fills the first sub home to its limit of 100.
  for (int i = 0; i < 100; ++i) server_.GiveCreature(uid(), 1001, full);
  const int udid = server_.GiveCreature(uid());
  const int sofa = server_.GiveDecoration(uid(), kSofa);
  PutCreatureAt(udid, 300, 0);
  LogIn();
  Panel().Show();
  Settle();

  DropOnEntry("Decoration", 1);
  EXPECT_FALSE(IsShown("Decoration"));
  EXPECT_EQ(GameMain::Inst().GetDecorate(sofa)->pocket_index, garden);
  EXPECT_EQ(OnServer().decorations.at(0).pocket_index, garden);

  // The client knows that the room is full and sends nothing. The creature must also get its full
  // opacity back.
  DropOnEntry("ZovevuvaInst", 0);
  EXPECT_EQ(TakeHint(), Text(321));
  EXPECT_EQ(RequestCount(kRehomeCreature), 0);
  EXPECT_EQ(NodeOf("ZovevuvaInst").Alpha(), 1);

  // Puts the creature back in the middle after the failed drop, so that it can be picked up again.
  NodeOf("ZovevuvaInst").SetLocalPosition({});
  DropOnEntry("ZovevuvaInst", 1);
  EXPECT_FALSE(IsShown("ZovevuvaInst"));
  EXPECT_EQ(NubiManager::GetNubi(udid)->pocket_index, garden);
  // The counts are of creatures only: the garden also holds the sofa and still shows 1.
  EXPECT_THAT(TextsOf("SubHomeHandler/_am"), testing::ElementsAre("100/100", "1/100"));
}

TEST_F(DecorationsTest, ASubHomeAsTheMainHomeShowsItsOwnDecorationsAndWeather) {
  save_.main_box_id = server_.GiveSubHome(uid(), "Tea room", 54005);
  server_.GiveDecoration(uid(), kSofa);
  server_.GiveDecoration(uid(), kJukebox, save_.main_box_id);
  LogIn();
  EXPECT_EQ(Count("Decoration"), 1);
  EXPECT_EQ(SpriteOf("Decoration"), "deco_jukebox");

  Panel().Show();
  Settle();
  EXPECT_TRUE(IsShown("SubHomeHandler/_mainBt"));
  // Entry 0 is the sub home that is already shown as the main home, so the drop is turned down
  // with a hint.
  DropOnEntry("Decoration", 0);
  EXPECT_EQ(TakeHint(), Text(411));

  Shot("weather");
  // The handle becomes empty when its node is destroyed. Loading the same weather again must keep
  // the node, loading another must remove it, and 54001 shows neither P101 nor P102.
  const Handle<Node> petals = &NodeOf("P101");
  GameMain::Inst().LoadBGFX(DataTableManager::GetEffDataData(54005));
  EXPECT_TRUE(petals);
  GameMain::Inst().LoadBGFX(DataTableManager::GetEffDataData(54004));
  EXPECT_FALSE(petals);
  EXPECT_TRUE(IsShown("P102"));
  GameMain::Inst().LoadBGFX(DataTableManager::GetEffDataData(54001));
  EXPECT_FALSE(IsShown("P102"));
}

TEST_F(DecorationsTest, ANarrowerMainHomeKeepsEverythingInReach) {
  const int garden = server_.GiveSubHome(uid());
  const int id = server_.GiveDecoration(uid(), kSofa, garden);
  server_.Edit(uid(), [](server::Account& me) {
    // Too far right for the garden, so the decoration has to be pulled in exactly to the marker.
    // The 100 droppings may lie anywhere up to it.
    me.decorations.at(0).x = 210000;
    me.home.normal = 100;
  });
  LogIn();
  GameMain::saveData().main_box_id = garden;
  UI_Main::Inst().ReCheckHomeBack();
  Settle();
  const float right = UI_Main::Inst().GetP1().WorldPosition().x;
  EXPECT_EQ(NodeOf("Decoration").WorldPosition().x, right);
  EXPECT_EQ(Count("DropItem"), 100);
  for (const NodeView& view : QueryScene("DropItem"))
    EXPECT_LE(view.node->WorldPosition().x, right);

  // Sent back to the real main home, which is not the one shown.
  const auto sofa = GameMain::Inst().GetDecorate(id);
  sofa->pocket_index = 0;
  Pool().Follow(sofa);
  EXPECT_FALSE(IsShown("Decoration"));
}

TEST_F(DecorationsTest, AnEntryThatIsScrolledOutTakesNothing) {
  // More entries than the list can show at once. The drop goes to the Add button, outside the
  // visible list, where an entry that is scrolled out must not catch it.
  for (int i = 0; i < 7; ++i) server_.GiveSubHome(uid());
  server_.GiveDecoration(uid(), kSofa);
  LogIn();
  Tap("_functionPanel/3");
  PickUp("Decoration");
  DropAt(CentreOf("SubHomeHandler/Add") - kCarriedAbove);
  EXPECT_EQ(OnServer().decorations.at(0).pocket_index, 0);
}

TEST_F(DecorationsTest, WhenTheChosenSubHomeIsGoneTheRealHomesDecorationsShow) {
  // No sub home has this id. The screen falls back to the real home instead of staying empty.
  save_.main_box_id = 9999;
  server_.GiveDecoration(uid(), kSofa);
  LogIn();
  EXPECT_EQ(SpriteOf("Decoration"), "deco_sofa");
}

}  // namespace
}  // namespace zv
