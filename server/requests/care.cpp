/*
 * Handles feeding, washing, the daily love and the droppings. FeedOne and WashOne share
 * UseOnCreature and differ in the kind of item they demand and the rule function they pass in.
 */
#include "server/rules/care.h"

#include "server/game/views.h"
#include "server/requests/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/passing_time.h"

namespace zv::server {
namespace {

// The kinds of the items that are given to one creature.
constexpr int kFood = 0;
constexpr int kSoap = 1;

// The care parameter is a pointer to a function with FeedMine's signature, which WashMine must
// therefore share. Page and Kind are checked before the payment, so soap cannot be spent as food.
void UseOnCreature(Call& call, int kind, decltype(FeedMine) care) {
  Creature& creature = call.MyCreature("nubi_uid");
  const ItemData& item = call.tables.Item(call.in.GetInt("item_id"));
  Require(item.Page == ItemPage::kCare && item.Kind == kind, Error::kBadRequest);
  Pay(call.me, item.ID, 1);
  care(call, {&creature, 1}, item.Dmg);
  call.out.PutObject("nubi", CreatureView(call.tx, call.me, creature));
}

void FeedOne(Call& call) {
  UseOnCreature(call, kFood, FeedMine);
}

void WashOne(Call& call) {
  UseOnCreature(call, kSoap, WashMine);
}

void GiveDailyLove(Call& call) {
  Creature& creature = call.MyCreature("nubi_id");
  // The insert is check and record in one: it fails if this creature's udid is already in today's
  // set.
  Require(call.me.today.loved_creatures.insert(creature.udid).second, Error::kUsedUp);
  ++call.me.today.deeds[DailyCount::kLove];
  call.out.PutInt("love", ++creature.love);
}

void CheckDroppings(Call& call) {
  RevealDroppings(call.me);
  PutDroppings(call.out, call.me.home);
}

void SweepDroppings(Call& call) {
  Harvest(call, {call.in.GetInt("poo"), call.in.GetInt("poo_gold"), call.in.GetInt("poo_rainbow")});
}

}  // namespace

Routes CareRoutes() {
  return {
      {Cmd::kMain, "2", CheckDroppings},   {Cmd::kMain, "6", SweepDroppings},
      {Cmd::kMain, "9", FeedOne},          {Cmd::kMain, "16", WashOne},
      {Cmd::kMarket, "10", GiveDailyLove},
  };
}

}  // namespace zv::server
