#pragma once

#include "server/game/transaction.h"

namespace zv::server {

// The sample neighbours have the uids from here on. They have no password, so nobody can play them.
inline constexpr int kFirstNeighbour = 100'000'001;
inline constexpr int kNeighbourCount = 4;

void AddMissingNeighbours(Transaction& tx);

}  // namespace zv::server
