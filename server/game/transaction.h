#pragma once

#include <cstdint>
#include <map>

#include "platform/base/random.h"
#include "server/game/tables.h"
#include "server/storage/passwords.h"
#include "server/storage/store.h"

namespace zv::server {

// One change to the game, at one instant. Without Commit it leaves no trace.
class Transaction {
 public:
  Transaction(const Tables& tables, Store& store, Passwords& passwords, Random& random,
              std::int64_t now);
  Transaction(const Transaction&) = delete;
  ~Transaction() { store.Rollback(); }

  // The account as it is by now, to be saved by Commit. Refuses a uid that nobody has.
  Account& Open(int uid);
  Account& Add(int uid);
  void Commit();

  // Rounded up, so that a client that counts them down does not ask again too early.
  int SecondsUntil(std::int64_t tick) const {
    return static_cast<int>((tick - now + kSecond - 1) / kSecond);
  }

  const Tables& tables;
  Store& store;
  Passwords& passwords;
  Random& random;
  const std::int64_t now;

 private:
  std::map<int, Account> open_accounts_;
};

}  // namespace zv::server
