/*
 * Makes clients that share one reactor, and holds their connections only weakly, so that a
 * destroyed client counts as settled. Settle moves the reactor on one step at a time and asks
 * again after each, until no reply is due or the time is up.
 */
#include "platform/socket/socket_hub.h"

#include <algorithm>
#include <chrono>

#include "platform/socket/connection.h"

namespace zv {

SocketHub::SocketHub(SocketOptions options)
    : reactor_(std::make_shared<Reactor>(std::move(options))) {}

std::unique_ptr<GameClient> SocketHub::CreateClient() {
  std::erase_if(connections_, [](const auto& connection) { return connection.expired(); });
  auto connection = std::make_shared<Connection>(reactor_);
  connections_.push_back(connection);
  return std::make_unique<GameClient>(std::move(connection));
}

bool SocketHub::IsSettled() const {
  return std::ranges::none_of(connections_, [](const auto& weak) {
    const auto connection = weak.lock();
    return connection && connection->AwaitsReply();
  });
}

bool SocketHub::Settle(float timeout_seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  while (!IsSettled()) {
    const float left = timeout_seconds - std::chrono::duration<float>(Clock::now() - start).count();
    if (left <= 0) {
      // Forgetting the replies makes a silent server cost the timeout only once: the next Settle
      // returns true at once unless something new was sent.
      for (const auto& weak : connections_) {
        if (const auto connection = weak.lock()) connection->StopAwaiting();
      }
      return false;
    }
    reactor_->Wait(left);
  }
  return true;
}

}  // namespace zv
