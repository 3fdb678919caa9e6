#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/game/call.h"

namespace zv::server {

struct GameOptions {
  std::string content_dir;
  std::string database = ":memory:";
  std::uint64_t seed = 0;
  std::function<std::int64_t()> clock;  // Gives the tick.
  int hash_rounds = 200'000;
  bool neighbours = true;
};

struct Outcome {
  Command answer;
  std::vector<PendingPush> pushes;
  std::optional<int> logged_in;  // The uid, after a game login.
};

// The rules and their state. It knows nothing of connections.
class Game {
 public:
  explicit Game(const GameOptions& options);
  Game(const Game&) = delete;

  bool CheckPassword(int uid, const std::string& password);
  // Always answers. A refused request changes nothing.
  Outcome Handle(const Command& request, const IsOnline& is_online);
  // Commits what `change` does, unless it throws.
  void Transact(const std::function<void(Transaction&)>& change);

  const Tables& tables() const { return tables_; }

 private:
  Outcome Run(Transaction& tx, const Command& request, const IsOnline& is_online);
  const Route& RouteOf(const Command& request) const;

  Tables tables_;
  Store store_;
  Passwords passwords_;
  Random random_;
  std::function<std::int64_t()> clock_;
  Routes routes_;
};

}  // namespace zv::server
