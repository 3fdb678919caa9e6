/*
 * Tests the store's exchange page, where one currency or item is traded for another. Trades are
 * found by their row, confirmed, and checked against the sold-out marks, the balance shown and the
 * requests sent. Refusals and edited lists are set up before the tap that triggers them.
 */
#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "platform/widgets/sprite.h"
#include "support/store_test.h"
#include "world/records/heads.h"

namespace zv {
namespace {

using testing::HasSubstr;

class Exchange : public StoreTest {
 protected:
  void Enter() {
    LogIn();
    OpenStore();
    TapTab(2);
  }
  // The row's arrow is grey while the player cannot pay, so its colour stands for the client's own
  // judgement.
  bool LooksAffordable(Trade trade) {
    return NodeOf(Row(trade) + "/_arrow1").Get<Sprite>()->GetColor() != kGrey;
  }
};

TEST_F(Exchange, ATradeSellsOutAtOnceAndItsGainsPayForTheNext) {
  server_.Edit(uid(), [](server::Account& me) { me.player.money = 110; });
  Enter();
  EXPECT_FALSE(LooksAffordable(kCrystalForGold));
  Reach(Row(kCrystalForGold));
  EXPECT_EQ(TakeHint(), Text(284));

  Reach(Row(kGoldForPoo));
  Confirm();
  TakeReward();
  Shot("exchange");
  EXPECT_TRUE(IsShown(Row(kGoldForPoo) + "/_soldOut"));
  // The trade adds 40 to the 110 gold. The crystal trade was out of reach before and is affordable
  // now, without a reload of the list.
  EXPECT_EQ(TextOf("UI_Store/_gold"), "x150");
  Reach(Row(kGoldForPoo));
  EXPECT_EQ(TextOf("SideHint/Text"), Text(137));

  EXPECT_TRUE(LooksAffordable(kCrystalForGold));
  server_.RefuseNext(server::Error::kUsedUp, kExchange);
  Reach(Row(kCrystalForGold));
  EXPECT_NE(Confirm(), "");
  EXPECT_NE(TakeHint(), "");
  // Only the first trade is sold out; the refused one must not be marked.
  EXPECT_EQ(Count("_soldOut"), 1);
}

TEST_F(Exchange, PicturesAreExplained) {
  Enter();
  Reach(Row(kCreatureForClovers) + "/nubi");
  EXPECT_EQ(TextOf("_dia"), Text(285));
  Reach(Row(kHeadForPoo) + "/head");
  Shot("exchange_end");
  EXPECT_EQ(TextOf("_dia"), Text(286));
  // A tap on the row itself asks about the trade, while taps on its pictures only explain them.
  // The question is declined, so nothing is bought.
  Tap(Row(kHeadForPoo));
  EXPECT_THAT(Confirm(false), HasSubstr(HeadName(20009)));
  Tap(Row(kHeadForPoo) + "/_cost_item");
  EXPECT_EQ(TextOf("CommonItemHint/_name"), DataTableManager::GetItemData(ItemId::kPoo).GetName());
}

TEST_F(Exchange, UnknownOffersAreNeverSentAndTheListResetsByItself) {
  server_.EditNextAnswer(kExchangeList, [](WireObject& answer) {
    const auto offer = [](int market_id) {
      return WireObject().PutInt("id", 1).PutInt("market_id", market_id).PutInt("state", 0);
    };
    constexpr int kOfUnknownKind = 30002;
    answer.PutArray("items", {offer(kOfUnknownKind), offer(999)}).PutInt("reset_sec", 3);
  });
  Enter();
  // Of the two offers only one gets a row, and tapping it gives a hint instead of a request.
  EXPECT_EQ(Count("ExchangeItem"), 1);
  Tap("ExchangeItem");
  EXPECT_EQ(TakeHint(), "[FFFF00]Data Lost\nYou Need To Update Data");
  // The edit covered one answer only. After its 3 seconds the page asks again by itself and gets
  // the server's ordinary ten offers.
  Wait(3);
  EXPECT_EQ(Count("ExchangeItem"), 10);
  EXPECT_EQ(RequestCount(kExchange), 0);
}

}  // namespace
}  // namespace zv
