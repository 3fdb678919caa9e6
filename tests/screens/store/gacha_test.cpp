/*
 * Tests the store's gacha page: the list of machines, paid draws, the odds window and the free
 * pick. What a machine allows depends on the account's draw counts and on the room at home, so
 * these are set on the server before the login or a restart. Checks the client can make itself are
 * told apart from refusals by the server through the number of draw requests.
 */
#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/game_main.h"
#include "platform/widgets/sprite.h"
#include "support/store_test.h"
#include "world/records/achive_unit.h"
#include "world/records/nubi_manager.h"

namespace zv {
namespace {

using testing::ElementsAre;

constexpr int kEverydayGacha = 10003;
constexpr int kBed = 501;

class Gacha : public StoreTest {
 protected:
  void Enter() {
    LogIn();
    OpenStore();
  }
  // Replaces the account's whole record for one machine: the draws made and the free picks earned.
  void SetDraws(int gacha, server::GachaCount count) {
    server_.Edit(uid(), [&](server::Account& me) { me.gachas[gacha] = count; });
  }
  void OpenOdds(Machine machine) { Reach(Row(machine) + "/_detailBt"); }
  // After the question is confirmed, the entries show a _sel button each can be picked by. Tapping
  // _free_sel again leaves this mode.
  void StartPicking() {
    Tap("_free_sel");
    Tap("AskWindow/Confirm");
  }
};

TEST_F(Gacha, ListsTheMachinesInTheirOrderWithTheirPictures) {
  Enter();
  Shot("gacha");
  EXPECT_THAT(TextsOf("_gachaItem/_amount"),
              ElementsAre("$30", "$100", "$80", "$20", "$20", "$30", "$80"));
  EXPECT_TRUE(IsShown(Row(kFestival) + "/_texture"));
  EXPECT_FALSE(IsShown(Row(kFestival) + "/_pic"));
  EXPECT_EQ(Count("_expired"), 1);
  EXPECT_TRUE(Logged("Gacha Has Expired:10009"));

  // Tapping the tab that is already open must not fetch the list again.
  TapTab(0);
  EXPECT_EQ(RequestCount(kGachaList), 1);

  TapTab(1);
  // When the list is refused, the page the player came from stays open and its tab stays
  // highlighted.
  server_.RefuseNext(server::Error::kServerFault, kGachaList);
  TapTab(0);
  EXPECT_NE(TakeHint(), "");
  EXPECT_TRUE(IsShown("ShopManager"));
  EXPECT_EQ(NodeOf("_pages[1]").Get<Sprite>()->GetColor(), kWhite);

  // An empty list is not a failure: the page opens with nothing on it.
  server_.EditNextAnswer(kGachaList, [](WireObject& answer) { answer.PutArray("back_data", {}); });
  TapTab(0);
  EXPECT_TRUE(IsShown("GachaManager"));
  EXPECT_EQ(Count("_gachaItem"), 0);
}

TEST_F(Gacha, EachDrawBoxesACreatureAndMovesThePriceAlongItsSchedule) {
  const int room = server_.GiveSubHome(uid());
  save_.main_box_id = room;
  Enter();
  // The draws cost 100, 150 and 250, which uses up the player's 500 poo exactly. The row must show
  // the next price after each one.
  for (const char* next_price : {"$150", "$250", "$400"}) {
    Reach(Row(kFirstFriend));
    EXPECT_EQ(Confirm(), Text(135));
    Shot("gacha_drawn");
    Tap("TipWindow/Btn2");
    EXPECT_EQ(TextOf(Row(kFirstFriend) + "/_amount"), next_price);
  }
  EXPECT_EQ(TextOf("UI_Store/Currencies/_poo"), "x0");
  EXPECT_EQ(GameMain::achiveUnit().total_nubi, 3);
  ASSERT_EQ(NubiManager::NubiAmount(), 3);
  EXPECT_EQ(NubiManager::GetAllNubis()[0]->box_id, 701);
  // The room chosen as main_box_id receives the creature, and pocket_index records it.
  EXPECT_EQ(NubiManager::GetAllNubis()[0]->pocket_index, room);

  // The fourth draw would cost 400 with nothing left, so the client stops it and the count stays
  // at three.
  Reach(Row(kFirstFriend));
  EXPECT_EQ(TakeHint(), Text(133));
  EXPECT_EQ(RequestCount(kDraw), 3);
}

TEST_F(Gacha, AFullHomeAnEndedMachineAndARefusalDrawNothing) {
  // Five creatures fill the home, so a machine that gives creatures must not be drawn, while the
  // furniture machine below still asks for confirmation.
  for (int i = 0; i < 5; ++i) server_.GiveCreature(uid());
  LeaveMissionsOpen({13});
  Enter();
  Reach(Row(kEnded));
  Shot("gacha_ended");
  EXPECT_EQ(TakeHint(), Text(297));
  Reach(Row(kFirstFriend));
  EXPECT_EQ(TakeHint(), Text(208));
  SkipDialogue();
  EXPECT_EQ(RequestCount(kDraw), 0);

  server_.RefuseNext(server::Error::kCannotPay, kDraw);
  Reach(Row(kFurniture));
  EXPECT_EQ(Confirm(), Text(135));
  EXPECT_NE(TakeHint(), "");
  // A refused draw must not move the price along its schedule.
  EXPECT_EQ(TextOf(Row(kFurniture) + "/_amount"), "$20");
  EXPECT_FALSE(IsWaiting());

  // A bed makes room for another creature. The client learns of it through the restart, and then
  // the same machine asks again.
  server_.GiveDecoration(uid(), kBed);
  Restart();
  OpenStore();
  Reach(Row(kFirstFriend));
  EXPECT_EQ(Confirm(false), Text(135));
}

TEST_F(Gacha, AFullMainSubHomeStopsADrawThoughThereIsRoomElsewhere) {
  save_.main_box_id = server_.GiveSubHome(uid());
  // The sub-home gets 100 creatures, while the beds go to the main home and leave room there. The
  // draw is stopped all the same, because it would put the creature in the sub-home.
  for (int i = 0; i < 100; ++i) {
    server_.GiveCreature(uid(), 1001, save_.main_box_id);
    server_.GiveDecoration(uid(), kBed);
  }
  Enter();
  Reach(Row(kFirstFriend));
  EXPECT_EQ(TakeHint(), Text(410));
}

TEST_F(Gacha, AMachineWithoutAPriceScheduleCannotBeDrawn) {
  LogIn();
  // Loaded after the login and before the store opens, so that the list is built from this row,
  // which has no price schedule. The client answers as for a machine that has ended.
  DataTableManager::Instance().LoadIntoTable(
      EnumDataTables::MarketData, R"([{"ID":10002,"Price":999,"Amount":901,"Art":"gacha_1"}])");
  OpenStore();
  Tap("_gachaItem[0]");
  EXPECT_EQ(TakeHint(), Text(297));
  EXPECT_EQ(RequestCount(kDraw), 0);
}

TEST_F(Gacha, TheOddsRunFromTheRarestAndTellAboutItems) {
  Enter();
  OpenOdds(kSnacks);
  Shot("odds_items");
  // The nine rates rise from the rarest entry and add up to 100%.
  EXPECT_THAT(TextsOf("_rate"), ElementsAre("2.00%", "4.00%", "5.00%", "7.00%", "10.00%", "12.00%",
                                            "16.00%", "20.00%", "24.00%"));
  Tap("GachaInfoItem[3]");
  EXPECT_EQ(TextOf("CommonItemHint/_name"), DataTableManager::GetItemData(201).GetName());
  Tap("CommonItemHint/Close");
  // No free pick has been earned here, so the button only gives a hint.
  Tap("_free_sel");
  EXPECT_EQ(TakeHint(), Text(301));
  Tap("UI_GachaInfo/Close");

  OpenOdds(kFirstFriend);
  EXPECT_EQ(Count("GachaInfoItem/_nubi"), 4);
  EXPECT_FALSE(IsShown("_free_sel"));
  EXPECT_FALSE(IsShown("_free_sel_info"));
}

TEST_F(Gacha, AFreePickGrantsTheChosenEntryAndIsUsedUp) {
  SetDraws(kEverydayGacha, {.am = 25, .free_sel = 1});
  Enter();
  OpenOdds(kEveryday);
  EXPECT_EQ(TextOf("_free_sel_count"), Text(298) + "1");
  StartPicking();
  Shot("odds_picking");
  Tap("_free_sel");
  EXPECT_FALSE(IsShown("_sel"));

  StartPicking();
  // A refusal ends the picking but does not use up the free pick, since the next attempt succeeds.
  server_.RefuseNext(server::Error::kNotEarned, kFreePick);
  Tap("GachaInfoItem[1]/_sel");
  Confirm();
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsShown("_sel"));

  StartPicking();
  // The name is read before the pick, because a successful pick closes the window.
  const std::string chosen = TextOf("GachaInfoItem[1]/_name");
  Tap("GachaInfoItem[1]/_sel");
  Confirm();
  EXPECT_EQ(TakeReward(), chosen);
  EXPECT_FALSE(IsShown("UI_GachaInfo"));
  EXPECT_EQ(NubiManager::NubiAmount(), 1);
  OpenOdds(kEveryday);
  EXPECT_EQ(TextOf("_free_sel_count"), Text(298) + "0");
}

}  // namespace
}  // namespace zv
