/*
 * Serves the requests about a player's creatures: viewing, naming, placing, pricing and parting
 * with them. TellPrice and SellOrGiveAway both use PriceOf, so a sale pays what was quoted unless
 * the creature's age or love has changed since.
 */
#include <algorithm>

#include "server/game/views.h"
#include "server/requests/routes.h"
#include "server/rules/belongings.h"

namespace zv::server {
namespace {

constexpr int kMaxNickName = 10;

// A price is this for each star squared, and one more for each day and each daily love.
constexpr int kStarPrice = 10;
constexpr int kMaxPriceBonus = 60;

void TellOne(Call& call) {
  call.out.PutObject("nubi", CreatureView(call.tx, call.me, call.MyCreature("nubid")));
}

void TellAll(Call& call) {
  call.out.PutArray("nubi", CreaturesView(call.tx, call.me));
}

void ListRecords(Call& call) {
  const auto view = [](const auto& record) {
    return WireObject().PutInt("nubi_id", record.first).PutInt("get_count", record.second);
  };
  call.out.PutArray("records", ArrayOf(call.me.species_records, view));
}

void ChangeName(Call& call) {
  call.MyCreature("nubi_uid").nick_name = call.TextIn("new_name", kMaxNickName);
}

void MoveOne(Call& call) {
  Creature& creature = call.MyCreature("nubid");
  creature.x = call.in.GetInt("x");
  creature.y = call.in.GetInt("y");
}

void MoveAll(Call& call) {
  const std::vector<int>& ids = call.in.GetIntArray("nubids");
  const std::vector<int>& xs = call.in.GetIntArray("x");
  const std::vector<int>& ys = call.in.GetIntArray("y");
  // The three arrays are read in step, so their lengths must match before any index is used. Three
  // empty arrays pass and move nothing.
  Require(xs.size() == ids.size() && ys.size() == ids.size(), Error::kBadRequest);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    Creature& creature = FindOwned(call.me.creatures, &Creature::udid, ids[i]);
    creature.x = xs[i];
    creature.y = ys[i];
  }
}

// Counts full days since birth, not calendar days: 47 hours make 1.
int DaysOld(const Call& call, const Creature& creature) {
  return static_cast<int>((call.tx.now - creature.birth_tick) / kDay);
}

int PriceOf(const Call& call, const Creature& creature) {
  const int stars = call.tables.Species(creature.data_id).Rare;
  // Days and love share one cap. With 3 stars, 12 days and 5 loves the price is 10 * 9 + 17 = 107,
  // and 3 stars can never bring more than 90 + 60 = 150.
  return kStarPrice * stars * stars +
         std::min(DaysOld(call, creature) + creature.love, kMaxPriceBonus);
}

void TellPrice(Call& call) {
  call.out.PutInt("price", PriceOf(call, call.MyCreature("nubi_id")));
}

// An adoption brings nothing in.
void SellOrGiveAway(Call& call) {
  // A copy, because the predicate of erase_if still reads its udid while the stored creature is
  // being removed.
  const Creature creature = call.MyCreature("nubi_id");
  // Applies to giving away as well as selling: a creature must be at least one full day old.
  Require(DaysOld(call, creature) > 0, Error::kNotEarned);
  if (call.IntIn("use_sell", 0, 1)) GiveItem(call.me, ItemId::kMoney, PriceOf(call, creature));
  std::erase_if(call.me.creatures, [&](const Creature& c) { return c.udid == creature.udid; });
  call.TellPurse();
}

}  // namespace

Routes CreatureRoutes() {
  return {
      {Cmd::kMain, "7", ListRecords}, {Cmd::kMain, "13", ChangeName},
      {Cmd::kMain, "20", TellOne},    {Cmd::kMain, "21", MoveOne},
      {Cmd::kMain, "23", TellAll},    {Cmd::kMain, "25", MoveAll},
      {Cmd::kMarket, "4", TellPrice}, {Cmd::kMarket, "5", SellOrGiveAway},
  };
}

}  // namespace zv::server
