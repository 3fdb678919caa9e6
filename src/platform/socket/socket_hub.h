#pragma once

#include <memory>
#include <vector>

#include "platform/socket/game_client.h"
#include "platform/socket/socket_options.h"

namespace zv {

class Reactor;

// Makes the game-server clients of one application. They belong to the caller and may outlive it.
class SocketHub {
 public:
  explicit SocketHub(SocketOptions options = {});

  std::unique_ptr<GameClient> CreateClient();

  // True when every connect, login, room join and request with a "callback_id" has its reply
  // queued.
  bool IsSettled() const;
  // For runs on virtual time against a server that runs by itself: blocks until settled, and runs
  // no listener. When the time runs out it returns false and never waits for those replies again.
  bool Settle(float timeout_seconds);

 private:
  std::shared_ptr<Reactor> reactor_;
  std::vector<std::weak_ptr<Connection>> connections_;
};

}  // namespace zv
