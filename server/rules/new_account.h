#pragma once

#include <string>

#include "server/game/transaction.h"

namespace zv::server {

// Nine digits that nobody has yet.
int FreeUid(Transaction& tx);

// With the starting heads, the starter kit and the welcome mails, but no password yet.
Account& CreateAccount(Transaction& tx, int uid);

// Refuses a name that another player has.
void Rename(Transaction& tx, Account& account, const std::string& name);

}  // namespace zv::server
