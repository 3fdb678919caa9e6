/*
 * Tests all that is bought, drawn, earned or received: gachas, the shop, exchanges, spins, the
 * lottery, daily tasks, achievements and mail. Each player starts rich, so costs can be read off
 * as differences from kRich. Many cases share one pattern: a request is refused until it is
 * earned, succeeds once and is then refused as used up, until the clock reaches the next reset.
 * The test of the draw weights works on the rules directly, with no server.
 */
#include "server/rules/belongings.h"
#include "server/server_fixture.h"

namespace zv::server {
namespace {

constexpr int kRich = 100'000;
// AdvanceClock takes seconds, so this moves the server on to the next day.
constexpr double kOneDay = static_cast<double>(kDay) / kSecond;

class ServerStore : public ServerTest {
 protected:
  // The base class has already created and logged in the player when this runs.
  ServerStore() {
    Edit([](Account& me) { me.player.poo = me.player.money = me.player.crystal = kRich; });
  }

  // The first slot that is paid with `coin` and is not free of charge.
  WireObject Slot(int coin) {
    const WireObject shop = Ok(Cmd::kMarket, 0);
    for (const WireObject& slot : shop.GetArray("items")) {
      // Advert slots are let through whatever their price. For other coins a free slot is skipped,
      // since a purchase there would not show what was paid. With no match the result is an empty
      // object.
      const bool charged = coin == Coin::kAdvert || tables.Market(slot.GetInt("id")).Price > 0;
      if (slot.GetInt("coinType") == coin && charged) return slot;
    }
    return {};
  }
};

TEST_F(ServerStore, AGachaFollowsItsScheduleUntilTheHomeIsFull) {
  const MarketData& gacha = tables.Market(MarketId::kFirstGacha);
  // The Price of a gacha names a group of rows, one for each of the first draws in order.
  const std::vector<EffectData> schedule = tables.EffectGroup(gacha.Price);
  // Room for creatures is the limit of the first level plus what the bed adds, which is kept in
  // its Price.
  const int capacity = tables.EffectGroup(EffectGroup::kLevels)[0].ParmD + tables.Item(kBed).Price;
  server.GiveDecoration(uid, kBed);
  int poo = kRich;
  for (int draw = 0; draw < capacity; ++draw) {
    const bool scheduled = draw < std::ssize(schedule);
    const WireObject answer = Ok(Cmd::kGacha, 2, {{"gacha_id", gacha.ID}});
    const MarketData& entry = tables.Market(answer.GetInt("res_mid"));
    // A scheduled draw costs ParmB of its own row and draws from the page in ParmF. Once the
    // schedule is over, each draw costs ParmE of the first row and uses the gacha's own pool.
    poo -= scheduled ? schedule[draw].ParmB : schedule[0].ParmE;
    EXPECT_EQ(answer.GetInt("poo"), poo);
    EXPECT_EQ(entry.Page, scheduled ? schedule[draw].ParmF : gacha.Item);
    EXPECT_EQ(answer.GetObject("nubi").GetInt("data_id"), entry.Item);
    EXPECT_EQ(answer.GetInt("gacha_counter"), draw + 1);
  }
  EXPECT_EQ(Refused(Cmd::kGacha, 2, Keys({{"gacha_id", gacha.ID}})), Error::kNoRoom);
}

TEST_F(ServerStore, AFreePickIsEarnedAndComesFromThePool) {
  const MarketData& gacha = tables.Market(10005);
  const int entry = tables.MarketGroup(gacha.Item).back().ID;
  const auto pick = [&](int id) { return Keys({{"market_id", gacha.ID}, {"sel_id", id}}); };
  // One draw short of two full rounds, so just one free pick is earned: with a Rate of 10, 19
  // draws give 19 / 10 = 1.
  Edit([&](Account& me) { me.gachas[gacha.ID].am = 2 * gacha.Rate - 1; });
  // An entry from outside the pool is refused without using up the pick, which the next request
  // still finds.
  EXPECT_EQ(Refused(Cmd::kGacha, 12, pick(70100)), Error::kNotFound);
  const WireObject answer = bot.Ask(Cmd::kGacha, 12, pick(entry));
  EXPECT_EQ(answer.GetInt("selectDataID"), entry);
  EXPECT_EQ(answer.GetObject("gacha_counter").GetInt("free_sel"), 1);
  EXPECT_EQ(Refused(Cmd::kGacha, 12, pick(entry)), Error::kNotEarned);
}

TEST(ServerDraws, FollowTheirWeights) {
  const Tables tables(ZV_CONTENT_DIR);
  Store store(":memory:");
  Passwords passwords(store, 1);
  // The fixed seed gives the same draws on every run, so the result cannot change by chance.
  Random random(1);
  Transaction tx(tables, store, passwords, random, 0);

  constexpr int kDraws = 4000;
  const int group = tables.Market(32001).P2;
  std::map<int, double> share;
  // Each draw adds 1 / 4000 = 0.00025 to its row, so the shares add up to 1.
  for (int i = 0; i < kDraws; ++i) share[Draw(tx, group).ID] += 1.0 / kDraws;
  double total = 0;
  for (const MarketData& row : tables.MarketGroup(group)) total += row.Rate;
  for (const MarketData& row : tables.MarketGroup(group)) {
    // For a share near one half the spread at 4000 draws is about 0.008, well inside the 0.02
    // allowed. A row that was never drawn reads as 0 and is checked too.
    EXPECT_NEAR(share[row.ID], row.Rate / total, 0.02) << row.ID;
  }
}

TEST_F(ServerStore, TheShopSellsItsStockAndRestocks) {
  const WireObject slot = Slot(Coin::kPoo);
  const MarketData& offer = tables.Market(slot.GetInt("id"));
  // Buys the whole stock at once, so even the same request again finds nothing left.
  const WireObject all = Keys({{"index", slot.GetInt("index")}, {"am", offer.Amount}});
  const int held = AmountOf(Me(), offer.Item);
  const WireObject answer = bot.Ask(Cmd::kMarket, 1, all);
  EXPECT_EQ(answer.GetInt("poo"), kRich - offer.Price * offer.Amount);
  EXPECT_EQ(answer.GetObject("item").GetInt("amount"), held + offer.Amount);
  EXPECT_EQ(Refused(Cmd::kMarket, 1, all), Error::kUsedUp);

  // Stops half a second before the restock. With 100 seconds left, 99.5 pass and the remaining 0.5
  // must be reported as 1, not 0, while the stock is still sold out.
  server.AdvanceClock(Ok(Cmd::kMarket, 0).GetInt("remaing_sec") - 0.5);
  EXPECT_EQ(Ok(Cmd::kMarket, 0).GetInt("remaing_sec"), 1);
  EXPECT_EQ(Slot(Coin::kPoo).GetInt("buy"), offer.Amount);
  server.AdvanceClock(0.5);
  EXPECT_EQ(Slot(Coin::kPoo).GetInt("buy"), 0);
}

TEST_F(ServerStore, AnAdvertSlotIsNeitherSoldNorGivenToAFalseAdFreePlayer) {
  const WireObject slot = Slot(Coin::kAdvert);
  const int index = slot.GetInt("index");
  const WireObject watched = Keys({{"adNetwork", "admob"}});
  const WireObject ad_free = Keys({{"index", index}, {"ad_info", Keys({{"ad_unlocked", true}})}});
  EXPECT_EQ(Refused(Cmd::kMarket, 1, Keys({{"index", index}, {"am", 1}})), Error::kBadRequest);
  // Saying that adverts are unlocked is not enough; the account itself must have the flag, which
  // is set further down.
  EXPECT_EQ(Refused(Cmd::kMarket, 2, ad_free), Error::kNotEarned);
  // The reverse also holds: a slot priced in money cannot be had by watching an advert.
  EXPECT_EQ(Refused(Cmd::kMarket, 2,
                    Keys({{"index", Slot(Coin::kMoney).GetInt("index")}, {"ad_info", watched}})),
            Error::kBadRequest);
  // Takes the neighbouring advert slot, so that the first is still unclaimed for the ad-free
  // request at the end.
  Ok(Cmd::kMarket, 2, {{"index", index + 1}, {"ad_info", watched}});
  Edit([](Account& me) { me.player.ad_flag = 1; });
  EXPECT_EQ(bot.Ask(Cmd::kMarket, 2, ad_free).GetInt("am"), slot.GetInt("am"));
}

TEST_F(ServerStore, AnExchangeOpensAgainButAPrizeDoesNot) {
  const WireObject list = Ok(Cmd::kMarket, 14);
  const WireObject offer = list.GetArray("items").back();
  const MarketData& head = tables.Market(offer.GetInt("market_id"));
  const MarketData prize = tables.MarketGroup(MarketGroup::kPrizeShop).back();
  const WireObject take = Keys({{"id", offer.GetInt("id")}});
  EXPECT_EQ(Refused(Cmd::kMarket, 15, take), Error::kCannotPay);
  // Rate is the item that pays and Price how many it takes. One extra is given, so the cost shown
  // below must leave 1.
  server.GiveItem(uid, head.Rate, head.Price + 1);
  server.GiveItem(uid, prize.Rate, prize.Price);

  const WireObject answer = bot.Ask(Cmd::kMarket, 15, take);
  EXPECT_EQ(answer.GetInt("head_id"), head.Item);
  EXPECT_EQ(answer.GetObject("cost_iu").GetInt("amount"), 1);
  // Choosing the head succeeds only if the exchange really added it.
  Ok(Cmd::kMain, 12, {{"head_id", head.Item}});
  EXPECT_EQ(Ok(Cmd::kMarket, 26, {{"mid", prize.ID}}).GetObject("nu").GetInt("data_id"),
            prize.Item);
  EXPECT_EQ(Refused(Cmd::kMarket, 15, take), Error::kUsedUp);
  EXPECT_EQ(Ok(Cmd::kMarket, 14).GetArray("items").back().GetInt("state"), 2);

  server.AdvanceClock(list.GetInt("reset_sec"));
  // After the reset the exchange is open again with state 0, while the prize shop still shows its
  // purchase.
  EXPECT_EQ(Ok(Cmd::kMarket, 14).GetArray("items").back().GetInt("state"), 0);
  EXPECT_EQ(Ok(Cmd::kMarket, 25).GetArray("items").back().GetInt("state"), 1);
}

TEST_F(ServerStore, SpinsGetDearerUntilTheNextDay) {
  const MarketData& machine = tables.Market(32001);
  const std::vector<EffectData> costs = tables.EffectGroup(machine.Price);
  const auto pay_for_spin = [&] {
    const int before = Me().player.poo;
    const WireObject answer = Ok(Cmd::kMarket, 24, {{"market_id", machine.ID}});
    const MarketData& prize = tables.Market(answer.GetInt("labar_res"), machine.P2);
    EXPECT_EQ(answer.Has("res_iu"), prize.Item != 0);
    // Spins can pay out in poo, so winnings are added back to find the cost. From 1000, a spin
    // that costs 50 and wins 20 leaves 970, and 1000 - 970 + 20 = 50.
    return before - answer.GetInt("poo") + (prize.Item == ItemId::kPoo ? prize.Amount : 0);
  };
  // The rows give the price of each spin in turn. Past the last row, the price is ParmC of the
  // first, and the next day it starts over.
  for (const EffectData& cost : costs) EXPECT_EQ(pay_for_spin(), cost.ParmB);
  EXPECT_EQ(pay_for_spin(), costs[0].ParmC);
  server.AdvanceClock(kOneDay);
  EXPECT_EQ(pay_for_spin(), costs[0].ParmB);
}

TEST_F(ServerStore, TheLotteryGivesEachPrizeOnceAndThenTheLast) {
  const MarketData& board = tables.Market(MarketId::kLottery);
  const auto cells = static_cast<int>(tables.MarketGroup(board.Item).size());
  std::set<int> prizes;
  for (int index = 0; index < cells; ++index) {
    // The final prize stays out of reach until the last cell has been opened.
    EXPECT_EQ(Refused(Cmd::kMarket, 30), Error::kNotEarned);
    const WireObject cell = Ok(Cmd::kMarket, 29, {{"index", index}}).GetObject("res_lu");
    EXPECT_EQ(cell.GetInt("idx"), index);
    prizes.insert(cell.GetInt("market_id"));
    // Cell 0 was opened in the first round, so it is used up in this one and every later one.
    EXPECT_EQ(Refused(Cmd::kMarket, 29, Keys({{"index", 0}})), Error::kUsedUp);
  }
  // A set drops duplicates, so this size proves that no prize came up twice.
  EXPECT_EQ(std::ssize(prizes), cells);
  EXPECT_EQ(Me().player.money, kRich - cells * board.Price);
  // The Rate of the board names the market row of the final prize.
  EXPECT_EQ(Ok(Cmd::kMarket, 30).GetObject("back_data").GetInt("data_id"),
            tables.Market(board.Rate).Item);
  EXPECT_EQ(Refused(Cmd::kMarket, 30), Error::kUsedUp);
  server.AdvanceClock(kOneDay);
  EXPECT_TRUE(Ok(Cmd::kMarket, 28).GetArray("datas").empty());
}

TEST_F(ServerStore, TasksAndLoveStartAfreshEachDay) {
  const WireObject love = Keys({{"nubi_id", server.GiveCreature(uid)}});
  const MarketData task = tables.MarketGroup(MarketGroup::kDailyTasks).back();
  // The steps below earn the task by giving love, so they would mean nothing if the last task
  // counted something else.
  ASSERT_EQ(task.Con, DailyCount::kLove);
  const WireObject claim = Keys({{"id", task.ID}});
  for (const int day : {1, 2}) {
    EXPECT_EQ(Refused(Cmd::kMarket, 18, claim), Error::kNotEarned);
    EXPECT_EQ(bot.Ask(Cmd::kMarket, 10, love).GetInt("love"), day);
    EXPECT_EQ(Refused(Cmd::kMarket, 10, love), Error::kUsedUp);
    // The amount is what the player now holds, so the second day must show two rewards.
    EXPECT_EQ(bot.Ask(Cmd::kMarket, 18, claim).GetObject("iu").GetInt("amount"), day * task.Amount);
    EXPECT_EQ(Refused(Cmd::kMarket, 18, claim), Error::kUsedUp);
    EXPECT_EQ(Ok(Cmd::kMarket, 16).GetArray("items").back().GetInt("state"), 2);
    server.AdvanceClock(kOneDay);
  }
}

TEST_F(ServerStore, AchievementsAndTitlesMustBeEarned) {
  const EffectData goal = tables.EffectGroup(EffectGroup::kAchievements).at(0);
  ASSERT_EQ(goal.ParmA, Measure::kCreatures);
  const WireObject claim = Keys({{"eid", goal.ID}});
  const auto has_title = [&] {
    return Ok(Cmd::kMarket, 21, {{"market_id", MarketId::kTopLevelTitle}}).GetBool("checked");
  };
  EXPECT_EQ(Refused(Cmd::kGacha, 5, claim), Error::kNotEarned);
  EXPECT_FALSE(has_title());
  Edit([&](Account& me) {
    // Exactly the goal, as reaching it has to be enough.
    me.achievements.total_nubi = goal.ParmB;
    me.player.lv = 99;
  });
  EXPECT_EQ(bot.Ask(Cmd::kGacha, 5, claim).GetObject("item").GetInt("data_id"), goal.ParmG);
  EXPECT_EQ(Refused(Cmd::kGacha, 5, claim), Error::kUsedUp);
  EXPECT_TRUE(has_title());
  Ok(Cmd::kMarket, 22, {{"market_id", MarketId::kTopLevelTitle}});
}

TEST_F(ServerStore, MailIsInTheReadersLanguageAndIsTakenOnce) {
  // The mails already there carry items, so this one adds the case of a creature.
  const int with_creature = server.GiveMail(uid, 1005, 0);
  const WireArray mails = Ok(Cmd::kGacha, 8, {{"lan", kEnglish}}).GetArray("data");
  EXPECT_NE(mails.at(0).GetText("title_str"),
            Ok(Cmd::kGacha, 8, {{"lan", 1}}).GetArray("data").at(0).GetText("title_str"));
  for (const WireObject& mail : mails) {
    // This succeeds while a mail is left and takes none itself, as each mail can still be taken
    // below. With the last one gone it reports that there is nothing to do.
    Ok(Cmd::kGacha, 11);
    const WireObject taken = Ok(Cmd::kGacha, 9, {{"mail_id", mail.GetInt("id")}});
    const char* key = mail.GetInt("id") == with_creature ? "nubi" : "item";
    EXPECT_EQ(taken.GetObject(key).GetInt("data_id"), mail.GetInt("item_id"));
  }
  EXPECT_EQ(Refused(Cmd::kGacha, 9, Keys({{"mail_id", with_creature}})), Error::kNotFound);
  EXPECT_EQ(Refused(Cmd::kGacha, 11), Error::kNothingToDo);
}

}  // namespace
}  // namespace zv::server
