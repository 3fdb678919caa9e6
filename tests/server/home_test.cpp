/*
 * Tests life in a player's home: droppings and hunger over time, harvests, care, decorations,
 * boxes, sub-homes and parting with creatures. Time moves by AdvanceClock, in seconds, and the
 * effects are read from answers or from the stored account. Edit sets up states that would take
 * long to reach by play. Expected amounts come largely from the tables, so a column such as Price
 * can mean a limit or a group, depending on the item.
 */
#include "server/server_fixture.h"

namespace zv::server {
namespace {

class ServerHome : public ServerTest {
 protected:
  Droppings Poll() {
    const WireObject home = Ok(Cmd::kMain, 2);
    return {home.GetInt("poo_normal"), home.GetInt("poo_gold"), home.GetInt("poo_rainbow")};
  }
  WireObject Use(int item) { return Ok(Cmd::kMain, 10, {{"item_id", item}}); }
  // The limits of a new player: ParmB is the experience needed for the next level, ParmC the most
  // droppings and ParmE the number of decorations.
  const EffectData level_one = tables.EffectGroup(EffectGroup::kLevels).at(0);
};

TEST_F(ServerHome, ANewbornSoonLeavesAllThreeKindsAndGetsHungry) {
  const int udid =
      Ok(Cmd::kGacha, 2, {{"gacha_id", MarketId::kFirstGacha}}).GetObject("nubi").GetInt("udid");
  Droppings seen;
  for (int poll = 1; poll <= 40; ++poll) {
    server.AdvanceClock(1.5);
    const Droppings now = Poll();
    // The client would never draw a precious one that came alone.
    EXPECT_TRUE(now == seen || now.normal > seen.normal);
    // From the third poll on, 4.5 seconds after the start, something must be lying there.
    EXPECT_TRUE(poll < 3 || now.normal > 0);
    seen = now;
  }
  EXPECT_GT(seen.gold, 0);
  EXPECT_GT(seen.rainbow, 0);
  const WireObject creature = Ok(Cmd::kMain, 20, {{"nubid", udid}}).GetObject("nubi");
  // 40 polls of 1.5 seconds make exactly one minute.
  EXPECT_EQ(creature.GetLong("age_tick"), kMinute);
  EXPECT_EQ(creature.GetInt("poo"), seen.normal);
  EXPECT_LT(creature.GetInt("feed"), creature.GetInt("feed_max") * 3 / 4);
}

TEST_F(ServerHome, TimeGivesTheSameInSmallStepsAsInOne) {
  const int absent = server.CreateAccount().uid;
  server.GiveCreature(uid);
  server.GiveCreature(absent);
  // Both accounts live through 90 * 7 = 630 seconds. One is read after every step and the other
  // only at the end, so the outcome must not depend on how often an account is looked at.
  for (int step = 0; step < 90; ++step) {
    server.AdvanceClock(7);
    Me();
  }
  const Creature watched = Me().creatures[0];
  const Creature alone = server.Read(absent).creatures[0];
  // A fixed amount is checked as well, since two creatures that never got hungry would also be
  // equal.
  EXPECT_EQ(watched.feed, watched.feed_max - 2);
  EXPECT_EQ(watched.feed, alone.feed);
  EXPECT_EQ(watched.cur_clean, alone.cur_clean);
  EXPECT_EQ(watched.left.normal, alone.left.normal);
}

TEST_F(ServerHome, DroppingsStopAtTheLimitAndWhenStarving) {
  for (int i = 0; i < 4; ++i) server.GiveCreature(uid);
  server.GiveDecoration(uid, kToilet);
  server.AdvanceClock(365.0 * kDay / kSecond);
  // The Price of a toilet is the number of droppings it adds to the limit.
  EXPECT_EQ(Poll().Total(), level_one.ParmC + tables.Item(kToilet).Price);
  // The home is emptied because a full one would get no new droppings either. Only then does the
  // zero after ten more minutes show that starving creatures leave none.
  Edit([](Account& me) { me.home = {}; });
  server.AdvanceClock(600);
  EXPECT_EQ(Poll().Total(), 0);
}

TEST_F(ServerHome, AHarvestPaysAndLeavesNewDroppingsToTheNextPoll) {
  server.GiveCreature(uid);
  Edit([](Account& me) { me.home = {5, 2, 1}; });
  const Player before = Me().player;
  // This is just long enough for one new dropping. The harvest takes 4 of the 5 and reports 1
  // left, without the new one; the next poll reports 1 + 1 = 2. The broom then takes those 2,
  // which makes a total of 4 + 2 = 6, as gold and rainbow ones don't count.
  server.AdvanceClock(tables.Species(1001).Spd);
  const WireObject answer = Ok(Cmd::kMain, 6, {{"poo", 4}, {"poo_gold", 2}, {"poo_rainbow", 1}});
  EXPECT_EQ(answer.GetInt("poo"), before.poo + 4);
  EXPECT_EQ(answer.GetInt("money"), before.money + 2);
  EXPECT_EQ(answer.GetInt("crystal"), before.crystal + 1);
  EXPECT_EQ(answer.GetInt("poo_normal"), 1);
  EXPECT_EQ(Poll().normal, 2);
  EXPECT_EQ(Use(kBroom).GetInt("corp_amount"), 2);
  EXPECT_EQ(Me().achievements.total_poo, 6);
}

TEST_F(ServerHome, CareUsesTheItemAndRaisesTheLevel) {
  const int needy = server.GiveCreature(uid);
  server.GiveCreature(uid);
  Edit([&](Account& me) {
    me.creatures[0].feed = me.creatures[0].cur_clean = 0;
    me.bag[kApple] = 1;
    // One point short of the next level, so a single feeding passes it. The surplus carries over:
    // ParmB - 1 + ParmA - ParmB leaves ParmA - 1.
    me.player.exp = level_one.ParmB - 1;
  });
  const WireObject fed = Ok(Cmd::kMain, 9, {{"nubi_uid", needy}, {"item_id", kApple}});
  EXPECT_EQ(fed.GetObject("nubi").GetInt("feed"), tables.Item(kApple).Dmg);
  EXPECT_EQ(fed.GetInt("lv"), 2);
  EXPECT_EQ(fed.GetInt("exp"), tables.Effect(EffectId::kExperience).ParmA - 1);
  EXPECT_EQ(Refused(Cmd::kMain, 9, Keys({{"nubi_uid", needy}, {"item_id", kApple}})),
            Error::kCannotPay);
  Ok(Cmd::kMain, 16, {{"nubi_uid", needy}, {"item_id", kSoap}});

  const WireArray full = Use(kPicnic).GetArray("back_nubi");
  // The second creature is still full, so the picnic lists only the needy one.
  ASSERT_EQ(full.size(), 1u);
  EXPECT_EQ(full[0].GetInt("feed"), full[0].GetInt("feed_max"));
  EXPECT_EQ(Use(kShower).GetArray("back_nubi").at(0).GetInt("cur_clean"),
            tables.Item(kSoap).Dmg + tables.Item(kShower).Dmg);
  // The apple and the picnic count as feeding, the soap and the shower do not.
  EXPECT_EQ(Me().achievements.feed_count, 2);
}

TEST_F(ServerHome, DecorationsNeedSpaceAndStayInTheBook) {
  server.GiveItem(uid, kPlant, 100);
  int id = 0;
  for (int i = 0; i < level_one.ParmE; ++i) {
    id = Use(kPlant).GetObject("du").GetInt("id");
    // The level is put back after each plant, as the limit under test is that of level one and a
    // higher level could allow more.
    Edit([](Account& me) { me.player.lv = 1; });
  }
  EXPECT_EQ(Refused(Cmd::kMain, 10, Keys({{"item_id", kPlant}})), Error::kNoRoom);
  server.GiveItem(uid, ItemId::kSpaceBonus, 1);
  Use(kPlant);
  // Removes one plant. The home is back to ParmE of them, while the book keeps counting all ParmE
  // + 1 that were ever placed.
  Ok(Cmd::kGacha, 7, {{"id", id}});
  EXPECT_EQ(std::ssize(Me().decorations), level_one.ParmE);
  EXPECT_EQ(Ok(Cmd::kMain, 17).GetArray("decorates").at(0).GetInt("count"), level_one.ParmE + 1);
}

TEST_F(ServerHome, ABoxNamesWhatItGave) {
  std::set<int> kinds;
  for (const int box : {301, 302, 303, 304}) {
    server.GiveItem(uid, box, 2);
    const WireObject answer = Use(box);
    // The Price of a box names the market group its result is drawn from, so this lookup also ties
    // the result to the right box.
    const MarketData& row = tables.Market(answer.GetInt("result_id"), tables.Item(box).Price);
    // The kind of reward decides which field of the answer carries it.
    const int given = row.CoinType == RewardKind::kHead ? answer.GetInt("head")
                      : row.CoinType == RewardKind::kItem
                          ? answer.GetObject("rwd").GetInt("data_id")
                          : answer.GetObject("nu").GetInt("data_id");
    EXPECT_EQ(given, row.Item);
    EXPECT_EQ(answer.GetObject("item").GetInt("amount"), 1);
    kinds.insert(row.CoinType);
  }
  EXPECT_EQ(kinds.size(), 3u);
}

TEST_F(ServerHome, SubHomesGetDearerAndHoldAHundred) {
  const EffectData& room = tables.Effect(54001);
  const auto build = [&](int pn) {
    return Ok(Cmd::kGacha, pn, {{"data_id", room.ID}, {"head_id", 20001}, {"name_id", "Den"}});
  };
  server.GiveItem(uid, ItemId::kSubHomeTicket, 1);
  const int poo = Me().player.poo;
  EXPECT_EQ(build(19).GetObject("ticket").GetInt("amount"), 0);
  const WireObject second = build(14);
  // The price grows with the sub-homes already owned, here the one from the ticket. As poo was
  // read before that one was built, the sum also shows that the ticket home cost none.
  EXPECT_EQ(second.GetInt("poo"), poo - room.ParmB * (1 + room.ParmD));

  const int home = second.GetObject("subHomeUnit").GetInt("id");
  const int last = server.GiveCreature(uid);
  const int surplus = server.GiveCreature(uid);
  // The two creatures above stay in front and 99 new ones are added inside the sub-home. Moving
  // one more in makes 100, and the next is refused.
  Edit([&](Account& me) { me.creatures.resize(101, {.data_id = 1001, .pocket_index = home}); });
  Ok(Cmd::kGacha, 15, {{"nubi_id", last}, {"box_id", home}});
  EXPECT_EQ(Refused(Cmd::kGacha, 15, Keys({{"nubi_id", surplus}, {"box_id", home}})),
            Error::kNoRoom);

  Ok(Cmd::kMain, 28, {{"box_id", home}});
  // The home is emptied before it is removed. It was also the one on show, so the view has to fall
  // back to the main home.
  Edit([](Account& me) { me.creatures.clear(); });
  Ok(Cmd::kGacha, 20, {{"subhome_id", home}});
  EXPECT_EQ(Me().shown_home, kMainHome);
  EXPECT_EQ(Ok(Cmd::kGacha, 13).GetArray("sub_homes").size(), 1u);
}

TEST_F(ServerHome, ASalePaysTheQuotedPriceAndAnAdoptionNothing) {
  const int sold = server.GiveCreature(uid);
  const int adopted = server.GiveCreature(uid);
  // The quote is asked for before the sale, while the creature still exists.
  const int money = Me().player.money + Ok(Cmd::kMarket, 4, {{"nubi_id", sold}}).GetInt("price");
  EXPECT_EQ(Ok(Cmd::kMarket, 5, {{"nubi_id", sold}, {"use_sell", 1}}).GetInt("money"), money);
  EXPECT_EQ(Ok(Cmd::kMarket, 5, {{"nubi_id", adopted}, {"use_sell", 0}}).GetInt("money"), money);
  EXPECT_TRUE(Ok(Cmd::kMain, 23).GetArray("nubi").empty());
  // The record of creatures owned keeps both after they have gone.
  EXPECT_EQ(Ok(Cmd::kMain, 7).GetArray("records").at(0).GetInt("get_count"), 2);
}

}  // namespace
}  // namespace zv::server
