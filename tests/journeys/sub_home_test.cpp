/*
 * Follows the rooms a player owns beside the main home: moving creatures and decorations in and
 * out, care, naming, order, choice as main home and removal. Each test gives the account its rooms
 * and contents on the server before it logs in. A pocket index ties a creature or decoration to
 * its room, with 0 for the main home. Refusals are armed just before the action they should hit,
 * and held answers show what happens when the player has moved on. Checks compare the screen with
 * the client's records and the server's account.
 */
#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/format.h"
#include "screens/home/home_fixture.h"
#include "screens/home/sub_home/ui_sub_home.h"
#include "world/creatures/sub_home_nubi_inst.h"
#include "world/records/heads.h"
#include "world/records/sub_home_unit.h"

namespace zv {
namespace {

using testing::ElementsAre;

constexpr RequestKind kList{server::Cmd::kGacha, 13};
constexpr RequestKind kRehome{server::Cmd::kGacha, 15};
constexpr RequestKind kRepaint{server::Cmd::kGacha, 17};
constexpr RequestKind kRename{server::Cmd::kGacha, 18};
constexpr RequestKind kTakeDown{server::Cmd::kGacha, 20};

constexpr int kSofa = 562;
constexpr int kSnowyHut = 54004;
constexpr int kTeaRoom = 54005;
// Seconds a finger must rest before a creature or decoration is lifted; a shorter touch counts as
// a tap.
constexpr double kLongPress = 0.7;
// A carried thing hangs 96 units above the finger. Let go at (100, 0), it lands at (100, 96), so a
// drop that must hit a small target aims 96 lower.
constexpr Vec2 kCarriedAbove{0, 96};

class SubHomeJourney : public HomeFixture {
 protected:
  // The creature is made first and then assigned to the room by its pocket index, all on the
  // server. Tests call this before they log in. The returned id finds the creature again in the
  // records.
  int GiveResident(int home, Vec2 place, int feed = 10, int clean = 1000) {
    const int udid = GiveCreatureAt(place, feed, clean);
    server_.EditCreature(uid(), udid, [=](server::Creature& own) { own.pocket_index = home; });
    return udid;
  }

  void GiveCrowd(int count, int home) {
    // The kinds run from 1001 to 1024 and then start over, so the 25th creature is of kind 1001
    // again.
    for (int i = 0; i < count; ++i) server_.GiveCreature(uid(), 1001 + i % 24, home);
  }

  void OpenPanel() {
    // The panel may still be open from an earlier visit, and then the button is left alone.
    if (!IsShown("SubHomeHandler")) Tap("_functionPanel/3");
  }

  void Enter(int index = 0) {
    OpenPanel();
    Tap("SubHomeHandlerItem[" + std::to_string(index) + "]");
  }

  void Leave() { Tap("UI_SubHome/Close"); }

  // Lifts a thing by a long press, glides to the target and lets go. The target is looked up after
  // the press, so it may be one that appears only while something is carried. The offset shifts
  // the finger, not the carried thing.
  void CarryTo(std::string_view what, std::string_view where, Vec2 offset = {}) {
    Client().Down(NodeOf(what).ToDesignSpace().origin);
    Wait(kLongPress);
    Client().Glide(NodeOf(where).ToDesignSpace().origin + offset);
    Shot("carry_" + std::string(where));
    Client().Up();
    Settle();
  }

  // Moves the first creature listed into the open room, and waits out the move.
  void MoveFirstInByQuickMove() {
    Tap("@ClickQuickNubi");
    Tap("QuickNubiItem");
    Tap("@ClickAddBt");
    Confirm();
    Wait(1.5);
    // Drops any message about the move, so that a later check reads its own.
    TakeHint();
  }

  void SelectResident() {
    TapAt(NodeOf("SubHomeNubiInst").ToDesignSpace().origin);
    Settle();
  }

  std::vector<std::string> PanelNames() const { return TextsOf("SubHomeHandlerItem/_name"); }

  int ResidentsOnServer(int home) {
    const auto creatures = OnServer().creatures;
    return std::ranges::count(creatures, home, &server::Creature::pocket_index);
  }
};

TEST_F(SubHomeJourney, CreaturesAndDecorationsAreDraggedInAndBack) {
  const int home = server_.GiveSubHome(uid(), "Hut", kSnowyHut);
  const int udid = GiveCreatureAt({200, -300});
  server_.GiveDecoration(uid(), kSofa);
  LogIn();
  OpenPanel();
  CarryTo("ZovevuvaInst", "SubHomeHandlerItem", -kCarriedAbove);
  CarryTo("Decoration", "SubHomeHandlerItem", -kCarriedAbove);
  Enter();
  EXPECT_FALSE(IsShown("UI_Main"));
  EXPECT_TRUE(IsShown("P102"));
  EXPECT_EQ(TextOf("_nubiCount"), Text(325) + "x1");
  EXPECT_EQ(TextOf("_decorateCount"), Text(326) + "x1");

  // They lie on top of each other, and the decoration takes the press.
  CarryTo("SubHomeNubiInst", "SendBack");
  EXPECT_EQ(TextOf("_decorateCount"), Text(326) + "x0");
  server_.RefuseNext(1004, kRehome);
  CarryTo("SubHomeNubiInst", "SendBack");
  EXPECT_NE(TakeHint(), "");
  EXPECT_EQ(ResidentsOnServer(home), 1);
  // A refused move puts the creature back at the height of P1 instead of leaving it where it was
  // let go.
  EXPECT_EQ(NodeOf("SubHomeNubiInst").LocalPosition().y, NodeOf("UI_SubHome/P1").LocalPosition().y);
  CarryTo("SubHomeNubiInst", "SendBack");
  EXPECT_EQ(TextOf("_nubiCount"), Text(325) + "x0");
  EXPECT_FALSE(IsShown("SubHomeNubiInst") || IsShown("Decoration") || IsShown("SendBack"));

  Leave();
  EXPECT_TRUE(Creature(udid).GetNode().IsShown());
  EXPECT_TRUE(IsShown("Decoration"));
  EXPECT_FALSE(IsShown("P102"));
  EXPECT_EQ(TextOf("SubHomeHandlerItem/_am"), "0/100");
  EXPECT_EQ(OnServer().decorations.at(0).pocket_index, 0);
}

TEST_F(SubHomeJourney, WhatIsSentBackStaysOutOfASubHomeShownAsTheMainHome) {
  // The room stands in for the main home on the main screen. Sending something back gives it to
  // the real main home, which is not on show, so it must vanish from both views.
  save_.main_box_id = server_.GiveSubHome(uid());
  GiveResident(save_.main_box_id, {200, -300});
  const int staying = GiveResident(save_.main_box_id, {-200, -300});
  server_.GiveDecoration(uid(), kSofa, save_.main_box_id);
  LogIn();
  Enter();
  CarryTo("SubHomeNubiInst", "SendBack");
  CarryTo("Decoration", "SendBack");
  Drag({-200, -300}, {100, 0}, kLongPress);
  Leave();
  EXPECT_EQ(Count("ZovevuvaInst"), 1);
  EXPECT_LT(Distance(InRoom(staying), Vec2{100, 0} + kCarriedAbove), 2);
  EXPECT_FALSE(IsShown("Decoration"));
}

TEST_F(SubHomeJourney, TheSlideModeAndTheTrashLockHoldInARoom) {
  const int home = server_.GiveSubHome(uid());
  GiveResident(home, {200, -300});
  server_.GiveDecoration(uid(), kSofa, home);
  save_.delete_decorate_main = false;
  LogIn();
  Enter();
  // Lifts the decoration at the origin; the lock has to show while it is held. Gliding 96 down
  // cancels the height at which it hangs, so it comes to rest at the origin again, as the later
  // check needs.
  Client().Down({});
  Wait(kLongPress);
  EXPECT_TRUE(UI_SubHome::Inst()._decorateDeleteLockBt->IsShown());
  Client().Glide({0, -kCarriedAbove.y});
  Client().Up();

  Tap("@ClickEnableSlide");
  Tap("@ClickEnableSlide");
  ASSERT_EQ(GameMain::saveData().slide_mode, SlideMode::kCreatures);
  // In this mode decorations stay put: the drag leaves this one within 2 units of the origin,
  // while the creature below can still be sent back.
  CarryTo("Decoration", "Bar");
  EXPECT_LT(Distance(NodeOf("Decoration").LocalPosition(), {}), 2);
  CarryTo("SubHomeNubiInst", "SendBack");
  EXPECT_EQ(ResidentsOnServer(home), 0);
  EXPECT_TRUE(IsShown("Decoration"));
  Leave();
  EXPECT_TRUE(IsShown("_SlideSwitch/#icon_paw"));
}

TEST_F(SubHomeJourney, AResidentIsFedWashedAndSold) {
  // With feed at 0 of 10 and clean at 50, the resident starts out hungry and with flies. One
  // feeding brings it to 5/10.
  GiveResident(server_.GiveSubHome(uid(), "Tea room", kTeaRoom), {}, 0, 50);
  LogIn();
  Enter();
  Shot("room");
  EXPECT_TRUE(IsShown("UI_SubHome/#emoji_hungry"));
  EXPECT_TRUE(IsShown("UI_SubHome/Flies"));
  // Empties the record of past events, so that a sound found below must come from this tap.
  Client().TakeEvents();
  Client().Tap(NodeOf("SubHomeNubiInst").ToDesignSpace().origin);
  // Twenty looks, 0.05 seconds apart, cover a full second, so a short hop would not slip by
  // between two of them.
  for (int step = 0; step < 20; ++step, Wait(0.05)) {
    EXPECT_EQ(NodeOf("SubHomeNubiInst").Scale(), Vec2(1, 1)) << "it does not hop";
    EXPECT_NE(SpriteOf("SubHomeNubiInst/_pic"), "pet_01_hop");
  }
  EXPECT_FALSE(Heard("nubi_01"));
  EXPECT_FALSE(IsShown("_homeStatus"));
  Tap("UI_NubiEvent/101");
  Tap("UI_NubiEvent/111");
  Shot("care");
  EXPECT_EQ(TextOf("_nubiDetailFeedValue"), "5/10");
  EXPECT_EQ(TextOf("_nubiDetailCleanValue"), "35.00%");
  EXPECT_TRUE(IsShown("UI_SubHome/#emoji_love"));
  Wait(2.1);
  EXPECT_FALSE(IsShown("UI_SubHome/#emoji_hungry") || IsShown("UI_SubHome/Flies"));
  TapAt({-400, -450});
  EXPECT_TRUE(IsShown("_homeStatus"));
  EXPECT_FALSE(IsShown("UI_NubiEvent"));

  SelectResident();
  // The card leads out of the room, and the sale happens there. Afterwards the player must be back
  // in the room, now empty, and not in the main home.
  Tap("UI_NubiEvent/name_card");
  EXPECT_FALSE(IsShown("UI_SubHome"));
  Tap("@ClickPack");
  SkipDialogue();
  Settle();
  Tap("UI_SellNubi/@ClickSell");
  Confirm();
  Settle();
  EXPECT_FALSE(IsShown("UI_Main") || IsShown("SubHomeNubiInst"));
  EXPECT_EQ(TextOf("_nubiCount"), Text(325) + "x0");
  ExpectInStepWithServer();
}

TEST_F(SubHomeJourney, AnswersAfterLeavingChangeTheRecordsAndOpenNothing) {
  const int home = server_.GiveSubHome(uid());
  const int resident = GiveResident(home, {}, 0);
  const int mover = GiveCreatureAt({});
  LogIn();
  Enter();
  // Everything below is sent but stays unanswered until the room is closed. Until then the mover
  // still counts as living in the main home.
  server_.HoldAnswers();
  MoveFirstInByQuickMove();
  Tap("@ClickChangeName");
  Answer("Late");
  SelectResident();
  Tap("UI_NubiEvent/101");
  Leave();
  EXPECT_EQ(Count("ZovevuvaInst"), 1);

  ReleaseAnswers();
  EXPECT_FALSE(UI_SubHome::IsUIActive() || IsShown("UI_NubiEvent") || IsWaiting());
  EXPECT_EQ(NubiManager::GetNubi(mover)->pocket_index, home);
  // One feeding adds 5 to the 0 it started with.
  EXPECT_EQ(NubiManager::GetNubi(resident)->feed, 5);
  EXPECT_EQ(Count("ZovevuvaInst"), 0);
  EXPECT_THAT(PanelNames(), ElementsAre("Late"));
  EXPECT_EQ(TextOf("SubHomeHandlerItem/_am"), "2/100");
}

TEST_F(SubHomeJourney, AMoveAnsweredWhileAnotherRoomIsOpenStaysOutOfIt) {
  const int target = server_.GiveSubHome(uid(), "Target");
  server_.GiveSubHome(uid(), "Other", kSnowyHut);
  const int mover = GiveCreatureAt({});
  LogIn();
  Enter(0);
  // Holding this one kind lets the second room open as usual while the move into the first is
  // still under way.
  server_.HoldAnswers(kRehome);
  MoveFirstInByQuickMove();
  Leave();
  Enter(1);
  ReleaseAnswers();
  EXPECT_EQ(NubiManager::GetNubi(mover)->pocket_index, target);
  EXPECT_EQ(Count("SubHomeNubiInst"), 0);
  EXPECT_EQ(TextOf("_nubiCount"), Text(325) + "x0");
}

TEST_F(SubHomeJourney, TheQuickMoveFillsARoomUpToItsLimit) {
  const int home = server_.GiveSubHome(uid(), "Garden");
  server_.GiveSubHome(uid(), "Hut", kSnowyHut);
  // A room holds 100, so 95 residents leave five places for the seven creatures in the main home.
  // The counter therefore reads "(1/5)" after the first choice, and a sixth choice is turned down.
  GiveCrowd(95, home);
  GiveCrowd(7, server::kMainHome);
  LogIn();
  Enter();
  Tap("@ClickQuickNubi");
  EXPECT_EQ(TextOf("_selectCount"), "(95/100)");
  Tap("QuickNubiItem[1]");
  EXPECT_EQ(TextOf("_selectCount"), "(1/5)");

  Tap("@ShowBoxSelect");
  Shot("picker");
  // The picker lists the main home first and then the rooms. Entry 1 is the open room itself,
  // which can't be its own source; entry 2 is the empty hut.
  Tap("_bsItems[1]");
  EXPECT_EQ(TakeHint(), Text(417));
  Tap("_bsItems[2]");
  Shot("nobody");
  EXPECT_EQ(TextOf("_noPig"), "(Hut) " + Text(418));
  EXPECT_FALSE(IsShown("_addBt"));
  Tap("@ShowBoxSelect");
  Tap("_bsItems[0]");

  Tap("@ClickAllSelect");
  Shot("quick");
  EXPECT_EQ(TextOf("_selectCount"), "(5/5)");
  Tap("QuickNubiItem[5]");
  EXPECT_EQ(TakeHint(), Text(321));
  // One of the five moves fails and the others go on: 95 + 4 = 99.
  server_.RefuseNext(1004, kRehome);
  Tap("@ClickAddBt");
  Confirm();
  // The moves are sent one after another, so after 0.4 seconds fewer than five have gone out.
  Wait(0.4);
  Shot("moving");
  EXPECT_LT(RequestCount(kRehome), 5);
  Wait(1.5);
  EXPECT_EQ(TakeHint(), "[FFFF00]" + Text(421));
  EXPECT_EQ(TextOf("_nubiCount"), Text(325) + "x99");

  Tap("@ClickQuickNubi");
  // One place is left, so choosing all takes one creature, and two of the seven stay behind.
  Tap("@ClickAllSelect");
  Tap("@ClickAddBt");
  Confirm();
  Wait(1.5);
  TakeHint();
  Shot("crowd");
  EXPECT_EQ(Count("SubHomeNubiInst"), 100);
  EXPECT_EQ(ResidentsOnServer(home), 100);
  Leave();
  EXPECT_EQ(Count("ZovevuvaInst"), 2);
}

TEST_F(SubHomeJourney, ARoomGetsANewNameAndPortrait) {
  server_.GiveSubHome(uid(), "Old");
  LogIn();
  Enter();
  // None of these names reaches the server: an empty one, one of eleven characters, one with a
  // forbidden sign, and the present name, which passes without a message. Ten characters, tried
  // below, are still allowed.
  for (const auto& [name, hint] : {std::pair{"", Text(106)},
                                   {"12345678901", "[FFFF00]" + Text(146)},
                                   {"a;b", Text(105)},
                                   {"Old", ""}}) {
    Tap("@ClickChangeName");
    Answer(name);
    EXPECT_EQ(TakeHint(), hint);
  }
  EXPECT_EQ(RequestCount(kRename), 0);
  Tap("@ClickChangeName");
  Answer("1234567890");
  EXPECT_EQ(TextOf("_homeStatus/_name"), "1234567890");

  const int old_head = OnServer().sub_homes.at(0).head_id;
  Tap("@ClickChangePic");
  Tap("headList/_grid/_items[1]");
  const int new_head = OnServer().sub_homes.at(0).head_id;
  EXPECT_NE(new_head, old_head);
  EXPECT_EQ(SpriteOf("_homeStatus/_head"), HeadSprite(new_head));

  // A refused second change leaves what the first one made.
  server_.HoldAnswers();
  Tap("@ClickChangeName");
  Answer("Kept");
  Tap("@ClickChangePic");
  Tap("headList/_grid/_items[0]");
  // Armed after the first change has been sent, so the refusal hits the second one. The same holds
  // for the portrait below.
  server_.RefuseNext(1004, kRename);
  Tap("@ClickChangeName");
  Answer("Refused");
  server_.RefuseNext(1004, kRepaint);
  Tap("@ClickChangePic");
  Tap("headList/_grid/_items[1]");
  ReleaseAnswers();
  EXPECT_NE(TakeHint(), "");
  // Two requests were refused, but one message is all there is to take.
  EXPECT_EQ(TakeHint(), "");
  const int kept_head = GameMain::Inst()._headList.at(0);
  EXPECT_EQ(TextOf("_homeStatus/_name"), "Kept");
  EXPECT_EQ(SpriteOf("_homeStatus/_head"), HeadSprite(kept_head));
  EXPECT_EQ(OnServer().sub_homes.at(0).head_id, kept_head);
}

TEST_F(SubHomeJourney, TheTablesSwitchOffRenamingAndPortraitsOneByOne) {
  server_.GiveSubHome(uid());
  LogIn();
  Enter();
  for (const auto& [effect, button, window] :
       {std::tuple{EffectId::kRename, "@ClickChangeName", "_inputWindow"},
        {EffectId::kPictureChange, "@ClickChangePic", "headList"}}) {
    auto& row = const_cast<EffectData&>(DataTableManager::GetEffDataData(effect));
    // An effect with 0 here is switched off. The row belongs to tables that outlive this loop, so
    // the old value must be put back before the next turn; the checks between don't leave the loop
    // when they fail.
    const auto switched_on = std::exchange(row.ParmA, 0);
    Tap(button);
    EXPECT_EQ(TakeHint(), "[FFFF00][Warring]" + Text(340));
    EXPECT_FALSE(IsShown(window));
    row.ParmA = switched_on;
  }
}

TEST_F(SubHomeJourney, RoomsAreReorderedByDragAndByButton) {
  server_.GiveSubHome(uid(), "A");
  server_.GiveSubHome(uid(), "B", kSnowyHut);
  server_.GiveSubHome(uid(), "C", kTeaRoom);
  LogIn();
  OpenPanel();
  // The manager waits for this list before it opens. While the answer is held, and also when it
  // turns out to be a refusal, the main screen stays.
  server_.HoldAnswers(kList);
  server_.RefuseNext(1004, kList);
  Tap("@ShowManager");
  EXPECT_TRUE(IsShown("UI_Main"));
  ReleaseAnswers();
  EXPECT_NE(TakeHint(), "");

  Tap("@ShowManager");
  EXPECT_FALSE(IsShown("UI_Main"));
  // Let go away from the other entries, a room returns to its place.
  CarryTo("SubhomeSortItem[0]", "_tip");
  EXPECT_THAT(TextsOf("SubhomeSortItem/_name"), ElementsAre("A", "B", "C"));
  // Dropping A on C swaps the two and leaves B where it is: A, B, C becomes C, B, A.
  CarryTo("SubhomeSortItem[0]", "SubhomeSortItem[2]", {200, 40});
  Tap("UI_SubhomeManager/Close");
  EXPECT_THAT(PanelNames(), ElementsAre("C", "B", "A"));

  Restart();
  Enter(0);
  // C is first after the swap. Adding raises its sort value, and two taps take it behind B and A.
  Tap("Bar/Add");
  Tap("Bar/Add");
  Leave();
  EXPECT_THAT(PanelNames(), ElementsAre("B", "A", "C"));
  // A value that comes down to 0 is numbered again at the end.
  Enter(0);
  Tap("Bar/Subtract");
  Tap("Bar/Subtract");
  Leave();
  EXPECT_THAT(PanelNames(), ElementsAre("A", "C", "B"));
}

TEST_F(SubHomeJourney, ARoomBecomesTheMainHomeWithItsWeather) {
  const int hut = server_.GiveSubHome(uid(), "Hut", kSnowyHut);
  server_.GiveSubHome(uid(), "Tea", kTeaRoom);
  const int resident = GiveResident(hut, {});
  GiveCreatureAt({});
  LogIn();
  Enter();
  Tap("@SetAsMainHome");
  EXPECT_EQ(TakeHint(), Text(393));
  EXPECT_TRUE(IsShown("_mainHomeBt"));
  EXPECT_EQ(OnServer().shown_home, hut);

  Restart();
  // The main screen now shows the hut, so its one resident appears and the creature in the real
  // main home does not.
  EXPECT_EQ(Count("ZovevuvaInst"), 1);
  EXPECT_TRUE(Creature(resident).GetNode().IsShown());
  // The weather follows the room on view: the second room shows its own, and leaving brings the
  // hut's back.
  Enter(1);
  EXPECT_TRUE(IsShown("P101") && !IsShown("P102"));
  Leave();
  EXPECT_TRUE(IsShown("P102") && !IsShown("P101"));

  Enter();
  Tap("@ClickDelete");
  EXPECT_EQ(TakeHint(), Text(409));
  // A second tap on the same button gives the role back to the real main home. Until then the room
  // can't be taken down.
  Tap("@SetAsMainHome");
  EXPECT_EQ(TakeHint(), Text(394));
  Leave();
  EXPECT_FALSE(IsShown("P102"));
  EXPECT_EQ(UI_Main::Inst().creatures->Find(resident), nullptr);
}

TEST_F(SubHomeJourney, OnlyAnEmptyRoomIsTakenDown) {
  const int home = server_.GiveSubHome(uid());
  GiveResident(home, {200, -300});
  server_.GiveDecoration(uid(), kSofa, home);
  LogIn();
  Enter();
  // Creatures are asked about first and decorations second, so the two hints come in this order as
  // the room is emptied.
  Tap("@ClickDelete");
  EXPECT_EQ(TakeHint(), Text(372));
  CarryTo("SubHomeNubiInst", "SendBack");
  Tap("@ClickDelete");
  EXPECT_EQ(TakeHint(), Text(373));
  CarryTo("Decoration", "TrashButton");
  Confirm();
  EXPECT_EQ(TextOf("_decorateCount"), Text(326) + "x0");

  // After a refusal the room is still there, and the same button can be tried again.
  server_.RefuseNext(1004, kTakeDown);
  Tap("@ClickDelete");
  Confirm();
  EXPECT_NE(TakeHint(), Text(375));
  Tap("@ClickDelete");
  EXPECT_EQ(Confirm(), Text(374));
  EXPECT_EQ(TakeHint(), Text(375));
  EXPECT_FALSE(UI_SubHome::IsUIActive());
  EXPECT_TRUE(IsShown("SubHomeHandler/_noItem"));
  EXPECT_TRUE(OnServer().sub_homes.empty());
}

}  // namespace
}  // namespace zv
