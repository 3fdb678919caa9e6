#include "server/rules/passing_time.h"

#include <algorithm>

#include "server/rules/progress.h"

namespace zv::server {
namespace {

// A creature lives its first minute faster, so that a new player soon has something to do.
constexpr int kFirstMinutePace = 20;
constexpr std::int64_t kHungerInterval = 5 * kMinute;
constexpr std::int64_t kDirtInterval = 6 * kSecond;

// Whatever its species, a creature shows each precious kind once.
constexpr int kFirstGoldAt = 3;
constexpr int kFirstRainbowAt = 6;
constexpr int kWholeChance = 10'000;

std::int64_t TimeLived(const Creature& creature, std::int64_t tick) {
  const std::int64_t age = std::max<std::int64_t>(0, tick - creature.birth_tick);
  return age + (kFirstMinutePace - 1) * std::min(age, kMinute);
}

// Counting the marks that were passed makes the result independent of how often it is asked.
std::int64_t MarksBetween(std::int64_t from, std::int64_t to, std::int64_t interval) {
  return to / interval - from / interval;
}

void Lower(int& value, std::int64_t amount) {
  value = static_cast<int>(std::max<std::int64_t>(0, value - amount));
}

// Returns how many droppings have fallen due. A starving creature leaves none.
std::int64_t Age(Creature& creature, const NpcData& species, std::int64_t since, std::int64_t now) {
  const std::int64_t from = TimeLived(creature, since);
  const std::int64_t to = TimeLived(creature, now);
  const std::int64_t starves_at = (from / kHungerInterval + creature.feed) * kHungerInterval;
  Lower(creature.feed, MarksBetween(from, to, kHungerInterval));
  Lower(creature.cur_clean, MarksBetween(from, to, kDirtInterval));
  return MarksBetween(from, std::clamp(starves_at, from, to), std::max(species.Spd, 1) * kSecond);
}

// Precious ones come on top of a normal one, because the client draws new droppings only when the
// normal count has grown.
void LeaveDropping(Transaction& tx, Account& account, Creature& creature, int& room) {
  const auto leave = [&](int Droppings::*kind) {
    if (room <= 0) return;
    --room;
    ++(account.unseen.*kind);
    ++(creature.left.*kind);
  };
  const auto lucky = [&](int rate, int first_at) {
    return creature.left.normal == first_at || tx.random.Range(0, kWholeChance) < rate;
  };
  const NpcData& species = tx.tables.Species(creature.data_id);
  leave(&Droppings::normal);
  if (lucky(species.GoldRate, kFirstGoldAt)) leave(&Droppings::gold);
  if (lucky(species.RainbowRate, kFirstRainbowAt)) leave(&Droppings::rainbow);
}

void AgeCreatures(Transaction& tx, Account& account) {
  std::vector<std::int64_t> due;
  std::int64_t rounds = 0;
  for (Creature& creature : account.creatures) {
    due.push_back(Age(creature, tx.tables.Species(creature.data_id), account.settled_tick, tx.now));
    rounds = std::max(rounds, due.back());
  }
  // They take turns, so that all have their share of a home that fills up.
  int room = DroppingLimit(tx.tables, account) - account.home.Total() - account.unseen.Total();
  for (std::int64_t round = 0; round < rounds && room > 0; ++round) {
    for (std::size_t i = 0; i < due.size(); ++i) {
      if (round < due[i]) LeaveDropping(tx, account, account.creatures[i], room);
    }
  }
}

}  // namespace

void PassTime(Transaction& tx, Account& account) {
  if (tx.now <= account.settled_tick) return;
  AgeCreatures(tx, account);
  account.settled_tick = tx.now;

  const auto day = static_cast<int>(tx.now / kDay);
  if (day == account.today.number) return;
  account.today = {.number = day};
  // The client has no request for a new board, so a finished one is replaced overnight.
  if (account.lottery.last_received) account.lottery = {};
}

void RevealDroppings(Account& account) {
  account.home.normal += account.unseen.normal;
  account.home.gold += account.unseen.gold;
  account.home.rainbow += account.unseen.rainbow;
  account.unseen = {};
}

}  // namespace zv::server
