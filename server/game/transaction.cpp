/*
 * Keeps the accounts that one change touches in memory until Commit writes them back.
 */
#include "server/game/transaction.h"

#include "server/model/errors.h"
#include "server/rules/passing_time.h"

namespace zv::server {

Transaction::Transaction(const Tables& tables, Store& store, Passwords& passwords, Random& random,
                         std::int64_t now)
    : tables(tables), store(store), passwords(passwords), random(random), now(now) {
  store.Begin();
}

Account& Transaction::Open(int uid) {
  // A second Open must give the same object, or one copy would overwrite the other when saved.
  if (open_accounts_.contains(uid)) return open_accounts_.at(uid);
  std::optional<Account> stored = store.LoadAccount(uid);
  Require(stored.has_value(), Error::kNoSuchPlayer);
  // References into a map survive later insertions, so a handler can keep its account while it
  // opens a friend's.
  Account& account = open_accounts_[uid] = std::move(*stored);
  PassTime(*this, account);
  return account;
}

Account& Transaction::Add(int uid) {
  Account& account = open_accounts_[uid];
  account.player.uid = uid;
  PassTime(*this, account);
  return account;
}

void Transaction::Commit() {
  for (const auto& [uid, account] : open_accounts_) store.SaveAccount(account);
  store.Commit();
}

}  // namespace zv::server
