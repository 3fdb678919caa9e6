/*
 * Moves things into and out of an account: currencies, bag items, creatures, decorations, sub
 * homes and mails. A currency is a field of the player and other items are counts in the bag, but
 * callers use item ids for both, and CurrencyField tells them apart. GiveReward hands out a reward
 * by its kind and writes it into the answer, and Draw picks the market row that such a reward
 * often comes from.
 */
#include "server/rules/belongings.h"

#include <algorithm>
#include <limits>

#include "server/game/views.h"

namespace zv::server {
namespace {

// A newborn can be fed and washed right away.
constexpr int kNewbornFeedPercent = 80;
constexpr int kNewbornClean = 700;

// A null result means that the item is no currency and is kept in the bag.
int Player::*CurrencyField(int item_id) {
  switch (item_id) {
    case ItemId::kPoo:
      return &Player::poo;
    case ItemId::kMoney:
      return &Player::money;
    case ItemId::kCrystal:
      return &Player::crystal;
    default:
      return nullptr;
  }
}

// Returns the count itself, so the caller can change it. Asking for an item the bag lacks adds an
// entry of 0, which is why AmountOf, with its const account, looks it up separately.
int& Holding(Account& account, int item_id) {
  const auto currency = CurrencyField(item_id);
  return currency ? account.player.*currency : account.bag[item_id];
}

}  // namespace

int CurrencyOf(int coin) {
  // Indexed by coin, so the order must follow the Coin values. The check below keeps other coins,
  // such as adverts, from reading past the end.
  constexpr int kByCoin[] = {ItemId::kPoo, ItemId::kMoney, ItemId::kCrystal};
  Require(Coin::kPoo <= coin && coin <= Coin::kCrystal, Error::kBadRequest);
  return kByCoin[coin];
}

int AmountOf(const Account& account, int item_id) {
  if (const auto currency = CurrencyField(item_id)) return account.player.*currency;
  return account.bag.contains(item_id) ? account.bag.at(item_id) : 0;
}

void GiveItem(Account& account, int item_id, int amount) {
  int& held = Holding(account, item_id);
  // Stops at the largest int instead of overflowing. With room for 5 more, a gift of 10 adds 5.
  held += std::min(amount, std::numeric_limits<int>::max() - held);
}

void Pay(Account& account, int item_id, int amount) {
  int& held = Holding(account, item_id);
  Require(held >= amount, Error::kCannotPay);
  held -= amount;
}

Creature& GiveCreature(Transaction& tx, Account& account, int species) {
  const NpcData& row = tx.tables.Species(species);
  ++account.species_records[species];
  ++account.achievements.total_nubi;
  // A species with Feed 250 starts at 200 of 250. SexRate is the chance in percent for sex 1.
  return account.creatures.emplace_back(Creature{
      .udid = tx.store.NextId(),
      .data_id = species,
      .sex = tx.random.Range(0, 100) < row.SexRate ? 1 : 0,
      .feed = row.Feed * kNewbornFeedPercent / 100,
      .feed_max = row.Feed,
      .cur_clean = kNewbornClean,
      .birth_tick = tx.now,
  });
}

Decoration& PlaceDecoration(Transaction& tx, Account& account, int item_id) {
  ++account.decoration_records[item_id];
  ++account.achievements.decorate_count;
  return account.decorations.emplace_back(Decoration{tx.store.NextId(), item_id});
}

SubHome& AddSubHome(Transaction& tx, Account& account, int background) {
  // The sub home takes the head the player wears at this moment, so set head_id before calling.
  return account.sub_homes.emplace_back(
      SubHome{tx.store.NextId(), background, account.player.head_id});
}

Mail& SendMail(Transaction& tx, Account& account, int title_id, int item_id, int amount) {
  return account.mails.emplace_back(Mail{tx.store.NextId(), title_id, item_id, amount, tx.now});
}

void GiveReward(Call& call, const Reward& reward, const RewardKeys& keys) {
  if (reward.id == 0) {
    // A blank: only the currencies are told.
  } else if (reward.kind == RewardKind::kCreature) {
    const Creature& creature = GiveCreature(call.tx, call.me, reward.id);
    call.out.PutObject(keys.creature, CreatureView(call.tx, call.me, creature));
  } else if (reward.kind == RewardKind::kHead) {
    call.me.heads.insert(reward.id);
    call.out.PutInt(keys.head, reward.id);
  } else {
    // Kinds not handled above end here as items. Holding then sorts currencies from bag items.
    GiveItem(call.me, reward.id, reward.amount);
    call.out.PutObject(keys.item, StackView(call.me, reward.id));
  }
  call.TellPurse();
}

// Each row owns a stretch of the tickets as long as its Rate. With rates 10, 30 and 60, ticket 25
// drops to 15 at the first row and to -15 at the second, which wins. The row is returned by value
// because rows ends with the call.
MarketData Draw(Transaction& tx, int group) {
  const std::vector<MarketData> rows = tx.tables.MarketGroup(group);
  int total = 0;
  for (const MarketData& row : rows) total += row.Rate;
  int ticket = tx.random.Range(0, total);
  for (const MarketData& row : rows) {
    if ((ticket -= row.Rate) < 0) return row;
  }
  throw Refusal{Error::kNotFound};
}

}  // namespace zv::server
