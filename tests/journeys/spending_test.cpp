/*
 * Buys through the tabs of the store and checks after each group of purchases that client and
 * server agree on what is owned. The first test goes through draws, shop offers and trades in one
 * visit. The others hold the server's answers back, close the store, and release them, to show
 * that a purchase still counts and that a late list opens nothing. Goods and currency are put on
 * the server before the login, and answers must be held before the tap that asks for them.
 */
#include "screens/social/store/ui_store.h"
#include "support/store_test.h"
#include "world/rules/currencies.h"

namespace zv {
namespace {

constexpr int kClover = 802;
constexpr int kFoodOffer = 30004;
constexpr int kBedOffer = 30018;
constexpr int kRulerOffer = 30030;
constexpr int kSnackGacha = 10006;

using Spending = StoreTest;

TEST_F(Spending, EveryWayInTheStoreLeavesTheClientInStepWithTheServer) {
  server_.GiveItem(uid(), kClover, 6);
  server_.Edit(uid(), [](server::Account& me) {
    me.player.poo = 1000;
    me.gachas[kSnackGacha].am = 4;
  });
  Stock({{kFoodOffer, 5}, {kBedOffer, 1}, {kRulerOffer, 1}});
  LogIn();
  OpenStore();

  Reach(Row(kRare));
  Confirm();
  Tap("TipWindow/Btn2");
  for (const Machine machine : {kFurniture, kSnacks}) {
    Reach(Row(machine));
    Confirm();
    EXPECT_NE(TakeReward(), "");
  }
  Tap(Row(kSnacks) + "/_detailBt");
  Tap("_free_sel");
  Tap("AskWindow/Confirm");
  Tap("GachaInfoItem[0]");
  Confirm();
  EXPECT_NE(TakeReward(), "");
  ExpectInStepWithServer();

  TapTab(1);
  // The three slots match the three offers stocked above, so each is bought once.
  for (const int slot : {0, 1, 2}) {
    Tap(Slot(slot));
    Tap("BatchSelect/Yes");
    EXPECT_NE(TakeReward(), "");
  }
  ExpectInStepWithServer();

  TapTab(2);
  for (const Trade trade : {kGoldForPoo, kCreatureForClovers}) {
    Reach(Row(trade));
    Confirm();
    EXPECT_NE(TakeReward(), "");
  }
  Reach(Row(kHeadForPoo));
  Confirm();
  Tap("GetHead");
  ExpectInStepWithServer();

  Tap("UI_Store/Close");
  EXPECT_EQ(Count("UI_Main/ZovevuvaInst"), 2);
  EXPECT_EQ(OnServer().creatures.size(), 2u);
}

TEST_F(Spending, APurchaseOutlivesTheStore) {
  const auto leave_before_the_answer = [&](const auto& confirm) {
    const int poo = OwnedCoins(Coin::kPoo);
    // Held from here on, the answer can't arrive before the store is closed. The amount owned is
    // noted first, so the drop checked below is due to this purchase.
    server_.HoldAnswers();
    confirm();
    // The busy indicator covers the close button.
    UI_Store::Inst().Close();
    Settle();
    ReleaseAnswers();
    EXPECT_FALSE(IsShown("UI_Store"));
    EXPECT_FALSE(IsWaiting());
    EXPECT_LT(OwnedCoins(Coin::kPoo), poo);
    EXPECT_EQ(TextOf("UI_Main/_poo"), AmountText(OnServer().player.poo));
    ExpectInStepWithServer();
  };
  Stock({{kFoodOffer, 5}});
  LogIn();

  OpenStore();
  TapTab(1);
  Tap(Slot(0));
  leave_before_the_answer([&] { Tap("BatchSelect/Yes"); });
  EXPECT_NE(TakeReward(), "");

  OpenStore();
  TapTab(2);
  Tap(Row(kGoldForPoo));
  leave_before_the_answer([&] { Confirm(); });
  EXPECT_NE(TakeReward(), "");

  OpenStore();
  Tap(Row(kFirstFriend));
  leave_before_the_answer([&] { Confirm(); });
  // The creature arrives in its box in the home, although the store that ordered it was gone when
  // the answer came.
  EXPECT_EQ(Count("UI_Main/ZovevuvaInst/_box"), 1);
}

TEST_F(Spending, ALateListDoesNotBringTheStoreBack) {
  LogIn();
  OpenStore();
  // Just the shop list is held; it is what the second tab asks for.
  server_.HoldAnswers(kShopList);
  TapTab(1);
  Tap("UI_Store/Close");
  ReleaseAnswers();
  EXPECT_FALSE(UI_Store::IsUIActive());
}

}  // namespace
}  // namespace zv
