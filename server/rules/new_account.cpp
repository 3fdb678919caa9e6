/*
 * Creates accounts with their starting belongings and guards the uniqueness of uids and names.
 */
#include "server/rules/new_account.h"

#include "server/rules/belongings.h"

namespace zv::server {
namespace {

constexpr int kFirstUid = 100'000'000;
constexpr int kUidLimit = 1'000'000'000;
constexpr int kStartingRating = 500;

}  // namespace

int FreeUid(Transaction& tx) {
  while (true) {
    // Draws again until the number belongs to no account.
    const int uid = tx.random.Range(kFirstUid, kUidLimit);
    if (!tx.store.HasAccount(uid)) return uid;
  }
}

Account& CreateAccount(Transaction& tx, int uid) {
  Account& account = tx.Add(uid);
  account.player.player_name = std::to_string(uid);
  account.player.succed_rate = kStartingRating;
  for (const MarketData& head : tx.tables.MarketGroup(MarketGroup::kHeads)) {
    if (head.P1 != 1) continue;
    // The first starting head is the one worn. This must be tested before the insert, which makes
    // the set non-empty.
    if (account.heads.empty()) account.player.head_id = head.ID;
    account.heads.insert(head.ID);
  }
  for (const MarketData& row : tx.tables.MarketGroup(MarketGroup::kStarterKit)) {
    GiveItem(account, row.Item, row.Amount);
  }
  for (const MarketData& row : tx.tables.MarketGroup(MarketGroup::kWelcomeMails)) {
    // Amount 0 tells the mail's Take that the item id is a species.
    SendMail(tx, account, row.P1, row.Item, row.CoinType == RewardKind::kCreature ? 0 : row.Amount);
  }
  return account;
}

void Rename(Transaction& tx, Account& account, const std::string& name) {
  const int uid = account.player.uid;
  // An unused name counts as the player's own through value_or, so both a free name and the
  // present one pass.
  Require(tx.store.FindByName(name).value_or(uid) == uid, Error::kNameTaken);
  account.player.player_name = name;
}

}  // namespace zv::server
