/*
 * Copies account records into wire objects under the keys that the client reads. The views leave
 * their records untouched and build new objects, while PutDroppings adds to an object that the
 * caller has begun. CreatureView also takes the transaction, for the current tick and the species
 * table.
 */
#include "server/game/views.h"

#include <algorithm>

#include "server/rules/belongings.h"

namespace zv::server {

WireObject CreatureView(const Transaction& tx, const Account& owner, const Creature& creature) {
  // A Creature has no level, experience or iv of its own, so constants go out for them. The age is
  // in milliseconds and never negative: born at 5000, a creature is 3000 old at 8000, and 0 at
  // 4000. A data_id without a species row throws a Refusal, which fails the whole answer.
  return WireObject()
      .PutInt("udid", creature.udid)
      .PutInt("data_id", creature.data_id)
      .PutText("nick_name", creature.nick_name)
      .PutInt("sex", creature.sex)
      .PutInt("lv", 1)
      .PutInt("exp", 0)
      .PutInt("iv", 0)
      .PutInt("feed", creature.feed)
      .PutInt("feed_max", creature.feed_max)
      .PutInt("cur_clean", creature.cur_clean)
      .PutInt("love", creature.love)
      .PutInt("poo", creature.left.normal)
      .PutInt("poo_gold", creature.left.gold)
      .PutInt("poo_rainbow", creature.left.rainbow)
      .PutLong("birth_tick", creature.birth_tick)
      .PutLong("age_tick", std::max<std::int64_t>(0, tx.now - creature.birth_tick))
      .PutInt("uid", owner.player.uid)
      .PutInt("dps", tx.tables.Species(creature.data_id).Spd)
      .PutInt("pocket_index", creature.pocket_index)
      .PutInt("x", creature.x)
      .PutInt("y", creature.y);
}

WireArray CreaturesView(const Transaction& tx, const Account& owner) {
  return ArrayOf(owner.creatures,
                 [&](const Creature& creature) { return CreatureView(tx, owner, creature); });
}

WireObject StackView(const Account& account, int item_id) {
  // The amount is read at the time of the call, so build this after the change that it reports.
  return WireObject().PutInt("data_id", item_id).PutInt("amount", AmountOf(account, item_id));
}

WireObject DecorationView(const Decoration& decoration) {
  return WireObject()
      .PutInt("id", decoration.id)
      .PutInt("item_id", decoration.item_id)
      .PutInt("x", decoration.x)
      .PutInt("y", decoration.y)
      .PutInt("pocket_index", decoration.pocket_index);
}

WireObject SubHomeView(const SubHome& sub_home) {
  return WireObject()
      .PutInt("id", sub_home.id)
      .PutInt("data_id", sub_home.data_id)
      .PutInt("head_id", sub_home.head_id)
      .PutText("home_name", sub_home.home_name);
}

WireObject AchievementsView(const Achievements& counters) {
  // The set is sorted, so ach_record goes out in ascending order.
  return WireObject()
      .PutInt("total_nubi", counters.total_nubi)
      .PutInt("total_poo", counters.total_poo)
      .PutInt("total_gold", counters.total_gold)
      .PutInt("total_crystal", counters.total_crystal)
      .PutInt("ad_count", counters.ad_count)
      .PutInt("feed_count", counters.feed_count)
      .PutInt("feed_all_count", counters.feed_all_count)
      .PutInt("clear_all_count", counters.clear_all_count)
      .PutInt("wash_nubi", counters.wash_nubi)
      .PutInt("decorate_count", counters.decorate_count)
      .PutInt("decorate_delete", counters.decorate_delete)
      .PutIntArray("ach_record", IntsOf(counters.ach_record));
}

// The normal count is called poo_normal here, but poo in CreatureView.
void PutDroppings(WireObject& object, const Droppings& droppings) {
  object.PutInt("poo_normal", droppings.normal);
  object.PutInt("poo_gold", droppings.gold);
  object.PutInt("poo_rainbow", droppings.rainbow);
}

}  // namespace zv::server
