/*
 * Plays the slot machine through the client against a test server, from the tap on its decoration
 * to the prize, the loss hint, the odds and the coin shop. The answer to a spin already holds the
 * result, and the reels only reveal it, one for each further tap on the same button. Rig,
 * RefuseNext and EditNextAnswer act on an answer still to come, so they must run before the tap
 * that sends the request. The last test needs no client and draws losing symbols directly.
 */
#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "platform/base/random.h"
#include "screens/social/slot_machine/ui_labar.h"
#include "support/game_test.h"
#include "world/records/player.h"
#include "world/rules/currencies.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr RequestKind kList{server::Cmd::kMarket, 23};
constexpr RequestKind kSpin{server::Cmd::kMarket, 24};
constexpr RequestKind kBuy{server::Cmd::kMarket, 26};
constexpr int kSlotDecoration = 525;
constexpr int kCoinPrize = 320204;
constexpr int kNoPrize = 320206;

class SlotMachineTest : public GameTest {
 protected:
  // The poo and the decoration are on the server before the login, so the client loads them with
  // the account. The tap needs the decoration's node in the scene, and its world position must be
  // turned into local units first.
  void Open(int poo = 1000) {
    server_.Edit(uid(), [&](server::Account& me) { me.player.poo = poo; });
    server_.GiveDecoration(uid(), kSlotDecoration);
    LogIn();
    TapAt(NodeOf("Decoration").WorldPosition() * kLocalUnitsPerWorldUnit);
  }

  // Opens the window without a tap on the decoration, for a player who has none or has just closed
  // the machine.
  void Show() {
    UI_LaBar::Inst().Show();
    Settle();
  }

  // Once the server accepts the spin, three more taps on this same button stop the reels one by
  // one.
  void Spin() {
    Tap("Spin");
    Confirm();
  }

  // The server's own draw is replaced by this row of the prize table.
  void Rig(int prize) {
    server_.EditNextAnswer(kSpin, [prize](WireObject& answer) {
      answer.PutInt("labar_res", prize);
      // The amount is the player's new total, not a gain. It is sent with kNoPrize as well, so a
      // test can see that a loss does not hand it out.
      answer.PutObject("res_iu",
                       WireObject().PutInt("data_id", ItemId::kSlotCoin).PutInt("amount", 3));
    });
  }

  // Reads the symbol at the second position of each reel's strip, in the order of the reels.
  // Sprites are matched by their parent node, and value() makes a view without a sprite fail
  // loudly.
  std::vector<std::string> PayLine() const {
    std::vector<std::string> symbols;
    for (const NodeView& reel : QueryScene("UI_LaBar/_slots")) {
      const Node& position = *reel.node->At("Panel/Strip").Children()[1];
      for (const NodeView& view : ViewScene()) {
        if (view.node->Parent() == &position) symbols.push_back(view.sprite.value());
      }
    }
    return symbols;
  }
};

TEST_F(SlotMachineTest, AWinIsRevealedReelByReel) {
  Open();
  Shot("slots");
  Rig(kCoinPrize);
  Spin();
  // The price of 10 is gone from the 1000 before any reel has stopped.
  EXPECT_EQ(TextOf("_currentValue"), "You have: 990");
  Tap("Spin");
  // A tap on the other machine in mid-spin must change nothing: the taps on Spin before and after
  // it still light exactly two reels.
  Tap("_pageItems[1]");
  Tap("Spin");
  EXPECT_EQ(Count("_slots/_light"), 2);
  Shot("slots_reeling");
  Tap("Spin");
  EXPECT_THAT(PayLine(), ElementsAre("item_slot_coin", "item_slot_coin", "item_slot_coin"));
  Shot("slots_win");

  // All reels stand, but the prize hint is not up yet. In this gap a tap must not ask for another
  // spin.
  Client().Tap(CentreOf("Spin"));
  EXPECT_FALSE(IsShown("ConfirmWindow"));
  EXPECT_FALSE(IsShown("GetItemHint"));
  Wait(1.5);
  EXPECT_EQ(TextOf("GetItemHint/_itemAm"), "x3");
  EXPECT_EQ(TextOf("_labaCountTitle"), "Spins today: 1");
  EXPECT_FALSE(IsShown("UI_LaBar/_fx")) << "or the next win would show none";
}

TEST_F(SlotMachineTest, ALossEndsWithAHintAndFreesTheButton) {
  Open();
  Rig(kNoPrize);
  Spin();
  for (int reel = 0; reel < 3; ++reel) Tap("Spin");
  EXPECT_TRUE(IsShown("=" + Text(366)));
  const auto line = PayLine();
  // The third symbol matches neither of the others, so a losing line can hold a pair only on its
  // first two reels.
  EXPECT_NE(line[2], line[0]);
  EXPECT_NE(line[2], line[1]);
  Tap("Spin");
  // The question names the second price, which shows that the loss counted as a spin and that the
  // button starts spins again.
  EXPECT_THAT(Confirm(false), HasSubstr("x15"));
  EXPECT_FALSE(HomeFocus::IsFocus());
}

TEST_F(SlotMachineTest, ThePriceRisesAndTheBagKeepsInStep) {
  Open();
  // The price is read before each spin; it reaches 40 on the fifth and stays there on the sixth.
  // The six spins cost 155 of the 1000 poo. The draws are not rigged, so the prize hint is closed
  // only if one came.
  for (const char* price : {"x10", "x15", "x20", "x30", "x40", "x40"}) {
    EXPECT_EQ(TextOf("_costValue"), price);
    Spin();
    for (int reel = 0; reel < 3; ++reel) Tap("Spin");
    Wait(1);
    if (IsShown("GetItemHint")) Tap("GetItemHint");
  }
  ExpectInStepWithServer();

  Tap("_pageItems[1]");
  Shot("slots_second");
  Spin();
  EXPECT_EQ(LastRequest(kSpin).GetInt("market_id"), 32002);
}

TEST_F(SlotMachineTest, ASpinThatCannotBePaidOrIsRefusedLeavesTheReelsStill) {
  Open(10);
  server_.RefuseNext(1131, kSpin);
  Spin();
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsShown("_stopFace"));

  // Changes the client's copy only, to one below the price of 10, which the refused spin has not
  // raised. The client now stops the spin itself, and the count stays at the one request that was
  // refused.
  GameMain::player().poo = 9;
  Spin();
  EXPECT_EQ(TakeHint(), Text(133));
  EXPECT_EQ(RequestCount(kSpin), 1);
}

TEST_F(SlotMachineTest, ACostInItemsLeavesTheBagBeforeThePrizeArrives) {
  server_.GiveItem(uid(), ItemId::kSlotCoin, 50);
  Open();
  // The table hands out const rows, hence the cast. With the slot coin as its currency, the
  // machine takes its price of 10 from the bag instead of the poo.
  const_cast<MarketData&>(DataTableManager::GetMarketData(32001)).CoinType = ItemId::kSlotCoin;
  const int before = OwnedItems(ItemId::kSlotCoin);
  Rig(kNoPrize);
  Spin();
  EXPECT_EQ(OwnedItems(ItemId::kSlotCoin), before - 10);

  for (int reel = 0; reel < 3; ++reel) Tap("Spin");
  Rig(kCoinPrize);
  Spin();
  EXPECT_EQ(OwnedItems(ItemId::kSlotCoin), 3) << "the answer's total stands";
}

TEST_F(SlotMachineTest, ClosesWithAHintWhenThereIsNoMachine) {
  LogIn();
  server_.EditNextAnswer(kList, [](WireObject& answer) { answer.PutArray("back_data", {}); });
  Show();
  EXPECT_EQ(TakeHint(), Text(90551));
  EXPECT_FALSE(UI_LaBar::IsUIActive());

  server_.RefuseNext(1131, kList);
  Show();
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(UI_LaBar::IsUIActive());
  EXPECT_TRUE(HomeFocus::IsFocus());
}

TEST_F(SlotMachineTest, ThePrizeTableGivesTheOdds) {
  Open();
  Tap("@ClickDetail");
  Shot("slots_prizes");
  // The six rates add up to 100%. The last row, at 40%, is the one without a prize, so it shows
  // dashes for its amount.
  EXPECT_THAT(TextsOf("DetailPanel/_rate"),
              ElementsAre("3.00%", "7.00%", "8.00%", "24.00%", "18.00%", "40.00%"));
  EXPECT_EQ(TextOf("DetailPanel/_items[5]/_am"), "--");
  EXPECT_EQ(Count("_noThanks"), 1);
}

TEST_F(SlotMachineTest, TheShopSellsEachPrizeOnce) {
  server_.GiveItem(uid(), ItemId::kSlotCoin, 40);
  Open();
  Tap("@ClickMarket");
  const auto buy = [&](int row) {
    Tap("LabarShop/_items[" + std::to_string(row) + "]/@OnClickBuy");
    Confirm();
  };
  buy(6);
  EXPECT_EQ(OnServer().creatures.back().data_id, 1014);
  EXPECT_EQ(SpriteOf("GetItemHint/_nubi"), "pet_14");
  Tap("GetItemHint");
  buy(0);
  Tap("GetItemHint");
  Shot("slots_shop");
  EXPECT_EQ(Count("_soldout"), 2);
  EXPECT_EQ(TextOf("LabarShop/_poo"), "x" + std::to_string(OnServer().bag[ItemId::kSlotCoin]));

  // Neither a sold-out row nor one beyond the coins left may reach the server, so the count stays
  // at the two purchases above.
  buy(0);
  EXPECT_EQ(TakeHint(), Yellow(Text(137)));
  buy(7);
  EXPECT_EQ(TakeHint(), Text(133));
  EXPECT_EQ(RequestCount(kBuy), 2);
  ExpectInStepWithServer();

  Tap("LabarShop/Close");
  Tap("UI_LaBar/Close");
  EXPECT_TRUE(HomeFocus::IsFocus());
  EXPECT_EQ(Count("UI_Main/_zovevuvas"), 1);
}

TEST_F(SlotMachineTest, AnswersThatArriveAfterClosingStillReachTheBag) {
  server_.GiveItem(uid(), ItemId::kSlotCoin, 40);
  Open();
  // The first round closes the window during a spin, the second during a purchase. The answer is
  // held until the window is gone, and must still update the bag without reopening the window or
  // leaving the client waiting.
  for (const bool in_shop : {false, true}) {
    if (in_shop) {
      Show();
      Tap("@ClickMarket");
    }
    server_.HoldAnswers();
    Tap(in_shop ? "@OnClickBuy[0]" : "Spin");
    Confirm();
    UI_LaBar::Inst().Close();
    ReleaseAnswers();
    EXPECT_FALSE(UI_LaBar::IsUIActive());
    EXPECT_FALSE(IsWaiting());
    ExpectInStepWithServer();
  }
}

TEST(LosingSymbols, AreOftenANearMissAndNeverThreeOfAKind) {
  // Symbols are compared by address, so five blank rows count as five different symbols.
  const MarketData rows[5];
  Random random(7);
  int near_misses = 0;
  for (int spin = 0; spin < 1000; ++spin) {
    const Symbols shown = LosingSymbols({rows, rows + 1, rows + 2, rows + 3, rows + 4}, random);
    near_misses += shown[0] == shown[1];
    ASSERT_TRUE(shown[2] != shown[0] && shown[2] != shown[1]);
    // With two symbols the third reel may have to repeat one of the others, so only three of a
    // kind is ruled out.
    const Symbols of_two = LosingSymbols({rows, rows + 1}, random);
    ASSERT_FALSE(of_two[0] == of_two[1] && of_two[1] == of_two[2]);
  }
  // Of 1000 losses, 400 are expected to be deliberate pairs, and one in five of the other 600
  // pairs up by chance: 400 + 120 = 520, give or take 50. The fixed seed repeats the same draws on
  // every run.
  EXPECT_NEAR(near_misses, 400 + 600 / 5.0, 50);
  // A single symbol leaves no way to avoid three of a kind, and no symbols give no line at all.
  EXPECT_THAT(LosingSymbols({rows}, random), ElementsAre(rows, rows, rows));
  EXPECT_TRUE(LosingSymbols({}, random).empty());
}

}  // namespace
}  // namespace zv
