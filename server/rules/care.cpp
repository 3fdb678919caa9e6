/*
 * Feeds and washes creatures and turns droppings into currency. Raise does the work for both kinds
 * of care, and returns the creatures that gained something. FeedMine and WashMine pass the number
 * of those to Credit, which updates counters, rating and experience, whereas plain Wash stops
 * before that so it can serve a friend's creatures. Harvest stands apart and works on the home's
 * droppings.
 */
#include "server/rules/care.h"

#include <algorithm>

#include "server/game/views.h"
#include "server/rules/belongings.h"
#include "server/rules/progress.h"

namespace zv::server {
namespace {

constexpr int kBestRating = 1000;

// The member pointer says which value to raise. The maximum is a function because the limit for
// food differs by creature, while that for cleanliness is the same for all.
std::vector<const Creature*> Raise(std::span<Creature> creatures, int Creature::*need, int amount,
                                   int (*maximum)(const Creature&)) {
  std::vector<const Creature*> helped;
  for (Creature& creature : creatures) {
    // Full creatures are left out of the result, so they earn no credit. One at 90 of 100 that
    // gets 30 ends at 100 and counts as one.
    if (creature.*need >= maximum(creature)) continue;
    creature.*need = std::min(creature.*need + amount, maximum(creature));
    // Points into the caller's creatures, so use the result before any are added or removed.
    helped.push_back(&creature);
  }
  Require(!helped.empty(), Error::kNothingToDo);
  return helped;
}

// How full and how clean the creatures are, on average.
int CareRating(const std::vector<Creature>& creatures) {
  int sum = 0;
  for (const Creature& creature : creatures) {
    // The max avoids a division by zero for a feed_max of 0.
    sum += creature.feed * kBestRating / std::max(creature.feed_max, 1);
    sum += creature.cur_clean * kBestRating / kFullyClean;
  }
  // Each creature adds two marks of up to 1000. One that is half full and fully clean gives (500 +
  // 1000) / 2 = 750. The list must not be empty; Raise has refused before Credit can run for a
  // caller without creatures.
  return sum / static_cast<int>(2 * creatures.size());
}

// Must run after the raise, as the rating is computed from the new values. The count goes into
// both the lasting counter and today's deeds.
void Credit(Call& call, int count, int& counter, int daily_count, int EffectData::*experience) {
  counter += count;
  call.me.today.deeds[daily_count] += count;
  call.me.player.succed_rate = CareRating(call.me.creatures);
  GainExperience(call.tables, call.me.player, experience, count);
  call.TellLevel();
}

}  // namespace

std::vector<const Creature*> Wash(std::span<Creature> creatures, int amount) {
  return Raise(creatures, &Creature::cur_clean, amount,
               [](const Creature&) { return kFullyClean; });
}

std::vector<const Creature*> FeedMine(Call& call, std::span<Creature> creatures, int amount) {
  auto fed = Raise(creatures, &Creature::feed, amount,
                   [](const Creature& creature) { return creature.feed_max; });
  Credit(call, static_cast<int>(fed.size()), call.me.achievements.feed_count, DailyCount::kFeed,
         Experience::kFeed);
  return fed;
}

std::vector<const Creature*> WashMine(Call& call, std::span<Creature> creatures, int amount) {
  auto washed = Wash(creatures, amount);
  Credit(call, static_cast<int>(washed.size()), call.me.achievements.wash_nubi, DailyCount::kWash,
         Experience::kWash);
  return washed;
}

void Harvest(Call& call, const Droppings& picked) {
  Account& me = call.me;
  // One member pointer selects the same kind in the picked amounts and in the home.
  const auto take = [&](int Droppings::*kind, int currency, int& total) {
    const int count = picked.*kind;
    // A negative count would add droppings and take currency away. Zero passes, so a caller can
    // fill in just one kind, as Sweep does.
    Require(0 <= count && count <= me.home.*kind, Error::kBadRequest);
    me.home.*kind -= count;
    total += count;
    GiveItem(me, currency, count);
  };
  take(&Droppings::normal, ItemId::kPoo, me.achievements.total_poo);
  take(&Droppings::gold, ItemId::kMoney, me.achievements.total_gold);
  take(&Droppings::rainbow, ItemId::kCrystal, me.achievements.total_crystal);
  me.today.deeds[DailyCount::kHarvest] += picked.Total();
  PutDroppings(call.out, me.home);
  call.TellPurse();
}

}  // namespace zv::server
