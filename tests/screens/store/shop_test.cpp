/*
 * Tests the store's shop page: prices, stock, the amount window, restocking and gifts paid for by
 * watching an advert. Stock sets the offers the server will list, each with its limit and, if
 * given, the number already bought. The tests then buy by slot and compare the totals shown, the
 * requests sent and the bag on the server.
 */
#include "support/store_test.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr int kFreeFood = 30001;
constexpr int kAdvertClovers = 30003;
constexpr int kFood = 30004;    // 4 poo.
constexpr int kToilet = 30013;  // 120 poo.
constexpr int kBed = 30018;     // 60 gold.
constexpr int kClover = 802;

class Shop : public StoreTest {
 protected:
  void Enter() {
    LogIn();
    OpenStore();
    TapTab(1);
  }
  // Share 0 is the left end of the track and 1 the right. A share of 1.05 lands just past the end,
  // where the slider must stop at its maximum.
  void SlideTo(float share) {
    const float track = NodeOf("_slide/Track").Size().x;
    TapAt(CentreOf("_slide") + Vec2{(share - 0.5f) * track, 0});
  }
  void AskForAdvertGift() {
    Tap(Slot(0));
    Confirm();
  }
  // The advert counts as watched after about 3 seconds; closing it sooner earns nothing.
  void WatchAdvert() {
    Wait(3.1);
    Tap("Adverts/Close");
  }
};

TEST_F(Shop, ShowsPricesAndStockAndFiltersByCurrency) {
  Stock({{kFreeFood, 3}, {kAdvertClovers, 2}, {kFood, 50, 8}, {kBed, 2, 2}});
  Enter();
  EXPECT_THAT(TextsOf("ShopItem/_price"), ElementsAre("[00FF00]Free", Text(152), "$4", "$60"));
  // What is left comes first: 50 with 8 bought shows 42/50, and 2 with 2 bought shows 0/2.
  EXPECT_THAT(TextsOf("ShopItem/_am"), ElementsAre("3/3", "x2", "42/50", "0/2"));

  Tap("@ClickFilter");
  Tap("_filter/2");
  Shot("shop_filter");
  Tap("_filter/Close");
  EXPECT_THAT(TextsOf("ShopItem/_price"), ElementsAre("$60"));
  // Slots count only the offers that pass the filter, so slot 0 is now the sold-out bed.
  Tap(Slot(0));
  EXPECT_EQ(TakeHint(), Text(137));
}

TEST_F(Shop, PlusAndMinusMoveByExactlyOne) {
  Stock({{kFood, 25}});
  Enter();
  Tap(Slot(0));
  // Minus at 1 must stay at 1, where the loop begins. Its last plus, at 25, must stay at 25.
  Tap("@ClickDec");
  for (int amount = 1; amount <= 25; ++amount) {
    ASSERT_EQ(TextOf("_value"), fmt::format("{}/25", amount));
    Tap("@ClickAdd");
  }
  EXPECT_EQ(TextOf("_value"), "25/25");
  Tap("@ClickDec");
  EXPECT_EQ(TextOf("_value"), "24/25");

  Tap("BatchSelect/Yes");
  EXPECT_EQ(TextOf("_itemAm"), "x24");
  TakeReward();
  EXPECT_EQ(TextOf("ShopItem/_am"), "1/25");
  // 24 pieces at 4 poo cost 96 of the player's 500.
  EXPECT_EQ(TextOf("UI_Store/Currencies/_poo"), "x404");
}

TEST_F(Shop, ATotalBeyondThePlayersMeansIsRedAndIsNotSent) {
  Stock({{kToilet, 5}, {kToilet, 20'000'000}});
  Enter();
  Tap(Slot(0));
  SlideTo(0.5f);
  // Half of a stock of 5 selects 2 pieces, 2 x 120 = 240. The far end selects all 5 for 600, more
  // than the player's 500, so the price turns red.
  EXPECT_EQ(TextOf("BatchSelect/_price"), "$240");
  SlideTo(1.05f);
  Shot("shop_amount");
  EXPECT_EQ(TextOf("BatchSelect/_price"), "[FF0000]$600");
  Tap("BatchSelect/No");

  Tap(Slot(1));
  SlideTo(1.05f);
  // 20,000,000 x 120 is 2.4 billion, more than a 32-bit int can hold, yet the total must be shown
  // in full and still count as too expensive.
  EXPECT_EQ(TextOf("BatchSelect/_price"), "[FF0000]$2,400,000,000");
  Tap("BatchSelect/Yes");
  EXPECT_EQ(TakeHint(), Text(133));
  EXPECT_EQ(RequestCount(kBuy), 0);
}

TEST_F(Shop, ARestockComesByItselfAndNeverSellsWhatWasNotChosen) {
  LogIn();
  OpenStore();
  Stock({{kBed, 2}}, 3);
  TapTab(1);
  EXPECT_THAT(TextOf("_time"), EndsWith("00:00:03"));
  Tap(Slot(0));
  Wait(3);
  EXPECT_EQ(RequestCount(kShopList), 2);
  EXPECT_GT(Count("ShopItem"), 10);

  // The amount window was opened for the bed, but the restock has put other offers in the list.
  // Yes must therefore buy nothing.
  Tap("BatchSelect/Yes");
  EXPECT_EQ(TakeHint(), Text(137));
  EXPECT_EQ(RequestCount(kBuy), 0);
  Shot("shop");
}

TEST_F(Shop, AnAdvertPaysOnlyWhenWatchedToTheEnd) {
  Stock({{kAdvertClovers, 2}});
  Enter();
  AskForAdvertGift();
  Tap("Adverts/Close");
  EXPECT_EQ(RequestCount(kClaim), 0);

  // The next advert only starts loading when it is asked for.
  AskForAdvertGift();
  EXPECT_EQ(TakeHint(), Text(148));
  AskForAdvertGift();
  WatchAdvert();
  EXPECT_EQ(OnServer().bag[kClover], 2);
  EXPECT_EQ(TextOf("ShopItem/_am"), "x0");
}

TEST_F(Shop, AnAdFreePlayerWatchesOnlyWhenTheServerDisagrees) {
  // The gift in slot 1 is worth one clover and needs no advert. For the one in slot 0 the server
  // denies the ad-free state, so an advert plays without an error hint and adds two more: 3 in
  // all.
  Stock({{kAdvertClovers, 2}, {kAdvertClovers, 1}});
  server_.Edit(uid(), [](server::Account& me) { me.player.ad_flag = 1; });
  Enter();
  EXPECT_EQ(TextOf("ShopItem/_price"), "[FFE92D]Free[-]");
  Tap(Slot(1));
  Confirm();
  EXPECT_TRUE(LastRequest(kClaim).GetObject("ad_info").GetBool("ad_unlocked"));
  TakeReward();

  server_.RefuseNext(server::Error::kNotEarned, kAdFreeCheck);
  AskForAdvertGift();
  EXPECT_FALSE(IsShown("CommonHint"));
  WatchAdvert();
  EXPECT_EQ(OnServer().bag[kClover], 3);
}

TEST_F(Shop, AnUnknownOfferIsNotSoldAndARefusedListLeadsHome) {
  server_.EditNextAnswer(kShopList, [](WireObject& answer) {
    WireObject slot = answer.GetArray("items").at(0);
    // Keeps the server's own first slot and changes only its id, to one the client has no offer
    // for.
    answer.PutArray("items", {slot.PutInt("id", 999)});
  });
  Enter();
  Tap(Slot(0));
  SkipDialogue();
  EXPECT_FALSE(IsShown("BatchSelect"));

  // The tab must be left first, so that coming back asks for the list again. Unlike on the gacha
  // page, a refused list closes the whole store.
  TapTab(0);
  server_.RefuseNext(server::Error::kServerFault, kShopList);
  TapTab(1);
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsShown("UI_Store"));
  EXPECT_TRUE(IsShown("UI_Main"));
}

}  // namespace
}  // namespace zv
