#pragma once

#include <functional>
#include <memory>

#include "platform/wire/frames.h"

namespace zv::server {

// The game port on loopback and its connections, which it numbers. It has no thread: handlers run
// inside Poll or Run.
class SocketHost {
 public:
  struct Handlers {
    std::function<void(int connection, const ClientFrame&)> on_frame;
    std::function<void(int connection)> on_close;
  };

  // Listens at once, on a free port for 0. Throws runtime_error if the port is taken.
  explicit SocketHost(int port);
  ~SocketHost();

  void SetHandlers(Handlers handlers);
  int port() const;

  // Handles all that is ready, and returns.
  void Poll();
  // Serves until SIGINT or SIGTERM.
  void Run();

  // Writes at once. Nothing happens for a connection that has gone.
  void Send(int connection, const ServerFrame& frame);
  void CloseAll();

  // Refuses new connections until Listen, but keeps the port.
  void StopListening();
  void Listen();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zv::server
