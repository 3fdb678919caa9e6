#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/wire/frames.h"
#include "support/test_server.h"

namespace zv {

// A player without a client, over a real socket. It polls the server itself while it waits, and
// throws runtime_error when what it waits for does not come.
class Bot {
 public:
  // Only connects. `server` must outlive the bot.
  explicit Bot(TestServer& server);
  // Also logs into the zone, the room and the game.
  Bot(TestServer& server, const TestAccount& account);
  Bot(const Bot&) = delete;
  ~Bot();

  // Sends a request with the account's envelope, where `values` does not say otherwise, and
  // returns the answer.
  WireObject Ask(std::string_view cmd, int pn, const WireObject& values = {});
  // Those that have come since the last call.
  std::vector<Command> TakePushes();

  // The next frame that is not a push; none if the server hangs up instead.
  std::optional<ServerFrame> Exchange(const ClientFrame& frame);
  std::optional<ServerFrame> Receive();
  void SendBytes(std::string_view bytes);

 private:
  TestServer& server_;
  TestAccount account_;
  int socket_;
  ServerFrameDecoder decoder_;
  std::vector<Command> pushes_;
  int last_callback_id_ = 0;
};

}  // namespace zv
