#pragma once

#include <string_view>

#include "server/game/call.h"

// Giving and taking. The three currencies go by their item ids, like the things in the bag.
namespace zv::server {

// The item id of a Coin.
int CurrencyOf(int coin);
int AmountOf(const Account& account, int item_id);
void GiveItem(Account& account, int item_id, int amount);
// Refuses if the account holds less.
void Pay(Account& account, int item_id, int amount);

// Each reference is good until the account gets the next of its kind.
Creature& GiveCreature(Transaction& tx, Account& account, int species);
Decoration& PlaceDecoration(Transaction& tx, Account& account, int item_id);
SubHome& AddSubHome(Transaction& tx, Account& account, int background);
Mail& SendMail(Transaction& tx, Account& account, int title_id, int item_id, int amount);

struct Reward {
  int kind;  // A RewardKind.
  int id;
  int amount;
};

inline Reward RewardOf(const MarketData& row) {
  return {row.CoinType, row.Item, row.Amount};
}

// Where an answer carries each kind of reward.
struct RewardKeys {
  std::string_view item = "item";
  std::string_view creature = "nubi";
  std::string_view head = "head_id";
};

// Gives it to the caller, and answers with it and the currencies.
void GiveReward(Call& call, const Reward& reward, const RewardKeys& keys = {});

// One row of a market group, weighted by Rate.
MarketData Draw(Transaction& tx, int group);

}  // namespace zv::server
