/*
 * Checks the rules that turn a server's answer into currencies, items, experience and rewards, and
 * the one that judges a name before it is used. The answers are built by hand, so a field can be
 * left out or made to differ from the reward it comes with. Results are read from the records and
 * from the hints and popups, which are cleared on reading so that one case can't pass on what
 * another has left.
 */
#include "data/rows/ids.h"
#include "data/rows/market_data.h"
#include "frame/format.h"
#include "frame/overlay/get_item_hint.h"
#include "frame/overlay/ui_common.h"
#include "world/records/nubi_manager.h"
#include "world/records/player.h"
#include "world/records_fixture.h"
#include "world/rules/currencies.h"
#include "world/rules/experience.h"
#include "world/rules/names.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

using testing::ElementsAre;

class Rules : public RecordsFixture {
 protected:
  // In the order poo, money, crystal, which the expected triples below follow.
  static std::vector<int> Purse() {
    return {OwnedItems(ItemId::kPoo), OwnedItems(ItemId::kMoney), OwnedItems(ItemId::kCrystal)};
  }
  // Closes the popup even when it only reports on it, so the next case starts without one.
  static bool TakePopup() {
    GetItemHint& popup = *UI_Common::Inst().getItemHint;
    const bool shown = popup.IsActive();
    popup.Close();
    return shown;
  }
};

TEST_F(Rules, CurrenciesAreTakenTogetherOrNotAtAll) {
  TakeCurrencies(WireObject().PutInt("poo", 1).PutInt("money", 2).PutInt("crystal", 3));
  // Crystal is missing, so taking the three together throws before any is written. Asked for money
  // alone, the same answer is enough, and its 7 poo are ignored.
  const WireObject partial = WireObject().PutInt("poo", 7).PutInt("money", 8);
  EXPECT_THROW(TakeCurrencies(partial), WireError);
  EXPECT_THAT(Purse(), ElementsAre(1, 2, 3));
  TakeCurrencies(partial, {Coin::kMoney});
  EXPECT_THAT(Purse(), ElementsAre(1, 8, 3));
}

TEST_F(Rules, SpendingStopsAtAnEmptyStack) {
  Game().AddItem(WireStack(101, 3));
  SpendItem(101, 2);
  EXPECT_EQ(OwnedItems(101), 1);
  // Only 1 is left, so spending 2 ends at 0 and not at -1. Spending an item that was not owned is
  // harmless too.
  SpendItem(101, 2);
  SpendItem(102);
  EXPECT_EQ(OwnedItems(101), 0);
}

TEST_F(Rules, OnlyANewLevelIsAnnounced) {
  GameMain::player().lv = 3;
  TakeExperience(WireObject().PutInt("exp", 12).PutInt("lv", 3));
  EXPECT_EQ(GameMain::player().exp, 12);
  EXPECT_EQ(TakeHint(), "");
  TakeExperience(WireObject().PutInt("exp", 1).PutInt("lv", 4));
  EXPECT_EQ(GameMain::player().lv, 4);
  EXPECT_EQ(TakeHint(), Text(172));
}

TEST_F(Rules, ARefusedNameGetsTheHintOfItsFirstFault) {
  const NameRule usual{.max_length = 4};
  const NameRule creature{.max_length = 4, .symbols_first = true, .yellow_length_hint = false};
  // Length counts characters and not bytes: four kana fit into 4. The emoji counts as two, which
  // makes "ab🐣c" too long. "a,b,c" breaks both rules, so its hint shows which one is checked
  // first. A default rule lets 50 letters pass.
  const struct {
    std::string name;
    NameRule rule;
    std::string hint;
  } cases[] = {
      {"", usual, Text(106)},
      {"もちもち", usual, ""},
      {"ab🐣c", usual, Yellow(Text(146))},
      {"a,b", usual, Text(105)},
      {"a,b,c", usual, Yellow(Text(146))},
      {"a,b,c", creature, Text(105)},
      {"abcde", creature, Text(146)},
      {std::string(50, 'a'), {}, ""},
  };
  for (const auto& [name, rule, hint] : cases) {
    EXPECT_EQ(CheckName(name, rule), hint.empty()) << name;
    EXPECT_EQ(TakeHint(), hint) << name;
  }
}

TEST_F(Rules, ACreatureArrivesAsItsSourceSays) {
  const int room = GameMain::saveData().main_box_id = server_.GiveSubHome(uid());
  const struct {
    RewardSource source;
    const char* key;
    bool popup;
    int home;
  } cases[] = {
      {RewardFrom::kBoxItem, "nu", true, 0},
      {RewardFrom::kGachaDraw, "nubi", false, room},
      {RewardFrom::kExchange, "nu", true, room},
      {RewardFrom::kLotteryDraw, "back_data", false, room},
      {RewardFrom::kMail, "nubi", true, 0},
  };
  for (const auto& [source, key, popup, home] : cases) {
    // The creature must exist on the server, because moving it to the main home takes effect only
    // once the server agrees; hence also the Settle() before its home is checked.
    const int udid = server_.GiveCreature(uid());
    const WireObject answer = WireObject().PutObject(key, WireCreature(udid));
    const auto creature = GrantReward({RewardKind::kCreature, 1001}, answer, source);
    Settle();
    EXPECT_EQ(creature, NubiManager::GetNubi(udid));
    EXPECT_EQ(TakePopup(), popup) << key;
    EXPECT_EQ(creature->pocket_index, home) << key;
  }
}

TEST_F(Rules, AnItemShowsWhatWasWonAndAnUnknownKindGrantsNothing) {
  // CoinType is not set yet, so the entry has no known kind and the item in the answer is ignored.
  MarketData entry;
  entry.Item = 101;
  entry.Amount = 2;
  const WireObject answer = WireObject().PutObject("item", WireStack(101, 9));
  GrantReward(Reward::FromPoolEntry(entry), answer, RewardFrom::kGachaDraw);
  EXPECT_EQ(OwnedItems(101), 0);

  entry.CoinType = PoolEntryKind::kItem;
  GrantReward(Reward::FromPoolEntry(entry), answer, RewardFrom::kGachaDraw);
  EXPECT_EQ(OwnedItems(101), 9);
  // The popup shows the 2 that were won, while the bag takes the stack's new total of 9.
  EXPECT_EQ(TextOf("GetItemHint/_itemAm"), "x2");
}

TEST_F(Rules, ANewHeadEmptiesTheHeadList) {
  const Reward head{RewardKind::kHead, 20002};
  EXPECT_EQ(head.GetSprite(), "pet_02");
  EXPECT_EQ(head.GetName(), Text(41002));

  // A repeated id is dropped and the order of first appearance kept: 3, 1, 3 becomes 3, 1.
  Game().MergeHeadList(WireObject().PutIntArray("head_list", {3, 1, 3}));
  EXPECT_THAT(Game()._headList, ElementsAre(3, 1));
  // The answer is empty, so a head is granted from the reward alone.
  GrantReward(head, WireObject(), RewardFrom::kLastPrize);
  EXPECT_TRUE(Game()._headList.empty());
  EXPECT_EQ(SpriteOf("_getHead/Pic"), "pet_02");
}

}  // namespace
}  // namespace zv
