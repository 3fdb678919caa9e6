/*
 * Sells random draws and, after enough of them, lets the player pick an entry by id. For each
 * gacha the account counts its draws in am and its used picks in free_sel; the next price, the
 * pool and the picks left all follow from these two. Both ways of getting an entry end in
 * GiveEntry.
 */
#include <utility>

#include "server/game/views.h"
#include "server/requests/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/progress.h"

namespace zv::server {
namespace {

struct NextDraw {
  int price;
  int pool;
};

// Price holds the id of an effect group, not an amount. With three rows in that group, the first
// three draws use one row each; from the fourth on, the price is ParmE of the first row and the
// pool is the gacha's own Item. An empty group makes at(0) throw.
NextDraw NextDrawOf(const Tables& tables, const MarketData& gacha, int draws) {
  const std::vector<EffectData> schedule = tables.EffectGroup(gacha.Price);
  if (std::cmp_less(draws, schedule.size())) return {schedule[draws].ParmB, schedule[draws].ParmF};
  return {schedule.at(0).ParmE, gacha.Item};
}

int FreePicksLeft(const MarketData& gacha, const GachaCount& count) {
  // With a Rate of 10, 25 draws and 1 pick used, 25 / 10 - 1 leaves 1. A Rate of 0 means no picks
  // and must not reach the division.
  return gacha.Rate > 0 ? count.am / gacha.Rate - count.free_sel : 0;
}

WireObject CounterView(const MarketData& gacha, const GachaCount& count) {
  return WireObject()
      .PutInt("gacha_id", gacha.ID)
      .PutInt("am", count.am)
      .PutInt("free_sel", count.free_sel)
      .PutInt("remaing", FreePicksLeft(gacha, count));
}

void GiveEntry(Call& call, const MarketData& entry) {
  const bool creature = entry.CoinType == PoolEntryKind::kCreature;
  GiveReward(call,
             {creature ? RewardKind::kCreature : RewardKind::kItem, entry.Item, entry.Amount});
}

void List(Call& call) {
  const auto view = [&](const MarketData& row) { return CounterView(row, call.me.gachas[row.ID]); };
  call.out.PutArray("back_data", ArrayOf(call.tables.MarketGroup(MarketGroup::kGachas), view));
}

void DrawOnce(Call& call) {
  Account& me = call.me;
  const MarketData& gacha = call.tables.Market(call.in.GetInt("gacha_id"), MarketGroup::kGachas);
  Require(gacha.P2 == GachaState::kOpen, Error::kUsedUp);
  // Room is demanded only where Limt is 1, and before anything is paid.
  Require(gacha.Limt != 1 || std::cmp_less(me.creatures.size(), CreatureCapacity(call.tables, me)),
          Error::kNoRoom);
  // A reference, so the ++draws in the reply is what stores the new count. Price and pool are
  // taken from the count before it. The first use of a gacha creates its counter at zero.
  int& draws = me.gachas[gacha.ID].am;
  const auto [price, pool] = NextDrawOf(call.tables, gacha, draws);
  Pay(me, CurrencyOf(gacha.CoinType), price);

  const MarketData entry = Draw(call.tx, pool);
  GiveEntry(call, entry);
  ++me.today.deeds[DailyCount::kGacha];
  call.out.PutInt("res_mid", entry.ID).PutInt("gacha_counter", ++draws);
}

void PickFreely(Call& call) {
  const MarketData& gacha = call.tables.Market(call.in.GetInt("market_id"), MarketGroup::kGachas);
  GachaCount& count = call.me.gachas[gacha.ID];
  Require(FreePicksLeft(gacha, count) > 0, Error::kNotEarned);
  // Offers the pool that the next paid draw would use. Since am is not raised, a pick neither
  // moves the schedule on nor earns further picks.
  const int pool = NextDrawOf(call.tables, gacha, count.am).pool;
  const MarketData& entry = call.tables.Market(call.in.GetInt("sel_id"), pool);
  GiveEntry(call, entry);
  ++count.free_sel;
  call.out.PutInt("selectDataID", entry.ID).PutObject("gacha_counter", CounterView(gacha, count));
}

}  // namespace

Routes GachaRoutes() {
  return {
      {Cmd::kGacha, "1", List},
      {Cmd::kGacha, "2", DrawOnce},
      {Cmd::kGacha, "12", PickFreely},
  };
}

}  // namespace zv::server
