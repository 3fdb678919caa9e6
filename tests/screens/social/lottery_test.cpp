/*
 * Tests the lottery board together with the screen on which a drawn stick is pulled out. A draw
 * starts with a tap on a cell and a confirmation, goes to the server, and then hands over to the
 * pull; once the stick is out, a tap returns to the board with the cell opened. The fixture fills
 * the board and the purse on the server before the login. Some tests open the pull screen
 * directly, to measure the drag without drawing, or change the loaded tables to reach rare cases.
 */
#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/format.h"
#include "screens/social/lottery/ui_lottery.h"
#include "screens/social/lottery/ui_lottery_ani.h"
#include "support/game_test.h"
#include "world/rules/currencies.h"

namespace zv {
namespace {

constexpr RequestKind kBoard{server::Cmd::kMarket, 28};
constexpr RequestKind kDraw{server::Cmd::kMarket, 29};
constexpr int kFirstPrize = 70101;
constexpr int kCells = 20;
constexpr Vec2 kHandle{130, 30};

class LotteryTest : public GameTest {
 protected:
  // The first `drawn` cells hold the first prizes.
  void Open(int drawn = 0, int money = 100) {
    server_.Edit(uid(), [&](server::Account& me) {
      me.player.money = money;
      // Open(4), for example, puts prizes 70101 to 70104 into cells 0 to 3 and leaves the other 16
      // closed.
      for (int cell = 0; cell < drawn; ++cell) me.lottery.cells[cell] = kFirstPrize + cell;
    });
    LogIn();
    Tap("@ClickLotteryBt");
  }

  static std::string Cell(int index) { return "_poolPanel/_items[" + std::to_string(index) + "]"; }

  // Returns the question that was confirmed, or an empty text if the tap on the cell raised none.
  std::string Draw(int index) {
    Tap(Cell(index));
    return Confirm();
  }

  bool IsStickOut() const { return IsShown("UI_LotteryAni/_reward"); }
};

TEST_F(LotteryTest, ADrawIsPulledOutAndThenShownOnTheBoard) {
  Open(4);
  EXPECT_FALSE(IsShown("UI_Main"));
  Shot("lottery");
  EXPECT_EQ(Count("_poolPanel/_fx"), 4);
  EXPECT_EQ(Draw(0), "") << "the cell is open";

  EXPECT_THAT(Draw(12), testing::EndsWith("x20?\nYou have: 100"));
  EXPECT_EQ(LastRequest(kDraw).GetInt("index"), 12);
  EXPECT_FALSE(IsShown("UI_Lottery"));
  Shot("lottery_pull");
  // The same tap outside the stick is ignored here and closes the screen further down, once the
  // stick is out.
  TapAt({0, -400});
  EXPECT_TRUE(IsShown("UI_LotteryAni")) << "it stays until the stick is out";

  Drag(kHandle, kHandle + Vec2{380, 0});
  Wait(0.7);
  Shot("lottery_won");
  ASSERT_TRUE(IsStickOut());
  TapAt({0, -400});
  EXPECT_FALSE(UI_LotteryAni::IsUIActive());
  EXPECT_TRUE(IsShown(Cell(12) + "/_sticker"));
  // Four cells from the start and this one: 5 of 20, or 25%.
  EXPECT_EQ(TextOf("_counter"), "(5/20)");
  EXPECT_EQ(TextOf("_lastPercent"), "25.00%");
  ExpectInStepWithServer();

  Tap("@ClickInfo");
  Shot("lottery_odds");
  EXPECT_EQ(Count("_starBt"), 5);
  EXPECT_EQ(TextOf("_detailProgress"), "Drawn: 5/20 (25.00%)");
  Tap("@CloseDetail");
  Tap("UI_Lottery/Close");
  EXPECT_TRUE(IsShown("UI_Main"));
}

TEST_F(LotteryTest, TheStickFollowsThePullAndSlidesBack) {
  Open();
  Draw(0);
  const float rest = CentreOf("_stick").x;
  Client().Down(kHandle);
  // The stick has to follow the distance from the point where it was grabbed, backwards as well.
  // Adding up the movements instead would pull it out, as 200, 120 and 240 come to 560.
  for (const float distance : {200.f, 80.f, 320.f}) {
    Client().Glide(kHandle + Vec2{distance, 0});
    Wait(0.5);
    EXPECT_NEAR(CentreOf("_stick").x, rest + distance, 5);
  }
  Shot("lottery_pulling");
  Client().Up();
  Wait(0.6);
  EXPECT_NEAR(CentreOf("_stick").x, rest, 5);
  // This pull and the last one each reach 320, short of what is needed. The stick slid back in
  // between, so the second starts from nothing.
  Drag(kHandle, kHandle + Vec2{320, 0});
  EXPECT_FALSE(IsStickOut()) << "two short pulls do not add up";
}

TEST_F(LotteryTest, ThePullTakesTheSameDragAtAnyFrameRateAndLeavesTheStickWhereItIs) {
  Open();
  // Pairs of frame rate and number of frames for the drag: a jump within one frame, a slow pull of
  // five seconds, and two of half a second at different rates. A distance of 330 must not be
  // enough in any of them, and 345 must be.
  for (const auto& [per_second, frames] : {std::pair{60, 1}, {60, 300}, {30, 15}, {144, 72}}) {
    Client().SetFrameRate(per_second);
    // Clears what was heard in the round before, so the winning sound checked below belongs to
    // this one.
    Client().TakeEvents();
    UI_LotteryAni::Inst().Show(DataTableManager::GetMarketData(kFirstPrize));
    const float rest_y = CentreOf("_stick").y;
    Client().Down(kHandle);
    Client().Glide(kHandle + Vec2{330, 0}, frames);
    EXPECT_FALSE(IsStickOut()) << per_second << " " << frames;
    Client().Move(kHandle + Vec2{345, 0});
    Client().Up();
    ASSERT_TRUE(IsStickOut()) << per_second << " " << frames;
    EXPECT_TRUE(Heard("win"));
    Wait(0.7);
    EXPECT_NEAR(CentreOf("_stick").y, rest_y, 5) << "only a skip throws it";
    Tap("_reward");
  }

  UI_LotteryAni::Inst().Show(DataTableManager::GetMarketData(kFirstPrize));
  const float rest_y = CentreOf("_stick").y;
  Tap("@ClickSkip");
  Wait(0.5);
  EXPECT_TRUE(IsStickOut());
  // Skipping throws the stick upwards, whereas a pull by hand leaves its height as it was.
  EXPECT_GT(CentreOf("_stick").y, rest_y + 200);
}

TEST_F(LotteryTest, AFullBoardGivesTheLastPrizeOnce) {
  // One cell is still closed, so the last prize is not offered until the draw below fills the
  // board.
  Open(kCells - 1);
  EXPECT_FALSE(IsShown("_getBt"));
  Draw(kCells - 1);
  Tap("@ClickSkip");
  Tap("_reward");
  Shot("lottery_full");
  Tap("_getBt");
  EXPECT_EQ(SpriteOf("GetItemHint/_nubi"), "pet_24");
  EXPECT_FALSE(IsShown("_getBt"));
  EXPECT_TRUE(IsShown("_receivedBt"));
  EXPECT_TRUE(IsShown("UI_Lottery/_light"));
  ExpectInStepWithServer();

  Tap("GetItemHint");
  Tap("UI_Lottery/Close");
  // The last prize is a creature, and it has to be at home as soon as the lottery closes.
  EXPECT_EQ(Count("UI_Main/_zovevuvas"), 1);
}

TEST_F(LotteryTest, RefusalsChangeNothing) {
  // A draw costs 20, so 19 falls one short and is turned down before a request is sent.
  Open(0, 19);
  Draw(0);
  EXPECT_EQ(TakeHint(), Text(396));
  EXPECT_EQ(RequestCount(kDraw), 0);
  // The board is not full yet, so it cannot be reset.
  Tap("@ClickReset");
  EXPECT_EQ(TakeHint(), Text(404));

  server_.RefuseNext(1131, kBoard);
  UI_Lottery::Inst().Show();
  Settle();
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(UI_Lottery::IsUIActive());
  EXPECT_TRUE(IsShown("UI_Main"));
}

TEST_F(LotteryTest, CopesWithCellsOffTheBoardUnknownRanksAndAPriceInItems) {
  server_.GiveItem(uid(), ItemId::kSlotCoin, 30);
  Open(kCells - 1);
  // Writes into the loaded tables themselves. Cells 0 to 18 hold 70101 to 70119, so 70120 is the
  // one prize left for the draw below, and it is the one given the odd rank.
  const_cast<MarketData&>(UI_Lottery::poolDef()).CoinType = ItemId::kSlotCoin;
  const_cast<MarketData&>(DataTableManager::GetMarketData(kFirstPrize + kCells - 1)).Rate = 12;
  server_.EditNextAnswer(kBoard, [](WireObject& answer) {
    WireArray cells = answer.GetArray("datas");
    // These are the indexes just outside 0 to 19. Both cells have to be left out, so 19 drawn
    // cells count as 17.
    cells[0].PutInt("idx", -1);
    cells[1].PutInt("idx", kCells);
    answer.PutArray("datas", cells);
  });
  // Showing the board again makes it ask anew, which is when the edited answer is used.
  UI_Lottery::Inst().Show();
  Settle();
  EXPECT_EQ(TextOf("_counter"), "(17/20)");

  const int before = OwnedItems(ItemId::kSlotCoin);
  Draw(kCells - 1);
  EXPECT_EQ(OwnedItems(ItemId::kSlotCoin), before - 20);
  Tap("@ClickSkip");
  // A rank without a sticker leaves the picture empty, and the draw still runs to its end.
  EXPECT_EQ(SpriteOf("_reward/_sticker"), "");
}

TEST_F(LotteryTest, ADrawAnsweredAfterClosingOnlyReachesTheBag) {
  Open(kCells - 2);
  server_.HoldAnswers(kDraw);
  Draw(kCells - 1);
  // The draw is paid for but unanswered when the board closes. The late answer must open neither
  // screen and leave nothing waiting, yet the prize has to arrive.
  UI_Lottery::Inst().Close();
  ReleaseAnswers();
  EXPECT_FALSE(UI_LotteryAni::IsUIActive() || UI_Lottery::IsUIActive() || IsWaiting());
  ExpectInStepWithServer();
}

}  // namespace
}  // namespace zv
