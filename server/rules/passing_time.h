#pragma once

#include "server/game/transaction.h"

namespace zv::server {

// Applies all that has happened since the account was last opened: hunger, dirt, droppings and
// the start of a new day.
void PassTime(Transaction& tx, Account& account);

// Moves the unseen droppings into the home, for an answer that makes the client draw them.
void RevealDroppings(Account& account);

}  // namespace zv::server
