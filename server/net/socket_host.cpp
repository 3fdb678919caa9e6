/*
 * Runs a TCP listener on loopback and its connections on one io_context. Accept and Read keep
 * themselves going by starting the next operation from their own completion. Bytes that arrive go
 * through the connection's decoder, and finished frames go to on_frame. Send writes straight to
 * the socket and queues what it does not take. A connection ends in Close, which calls on_close.
 * Nothing is locked, so calls belong on the thread that runs Poll or Run.
 */
#include "server/net/socket_host.h"

#include <array>
#include <csignal>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/signal_set.hpp>
#include <fmt/core.h>

namespace zv::server {
namespace {

using asio::ip::tcp;

constexpr std::size_t kReadSize = 16 << 10;
// A client that lets this much pile up has stopped reading.
constexpr std::size_t kMaxUnsent = 4 * kMaxFrameSize;

// Its pending read and wait handlers hold it too, so it can outlive its entry in connections.
struct Connection {
  int id;
  tcp::socket socket;
  ClientFrameDecoder decoder;
  std::array<char, kReadSize> incoming;
  std::string unsent;
};
using ConnectionPtr = std::shared_ptr<Connection>;

}  // namespace

class SocketHost::Impl {
 public:
  void Bind(int wanted_port) {
    acceptor = tcp::acceptor(io, tcp::v4());
    // StopListening binds the same port again while accepted connections may still be using it.
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    asio::error_code error;
    acceptor.bind(tcp::endpoint(asio::ip::address_v4::loopback(), wanted_port), error);
    if (error) {
      throw std::runtime_error(
          fmt::format("cannot use game port {}: {}", wanted_port, error.message()));
    }
    port = acceptor.local_endpoint().port();
  }

  void Accept() {
    acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
      // Closing the acceptor aborts a pending accept. One that had already succeeded finds
      // listening false, and its socket is dropped.
      if (error == asio::error::operation_aborted || !listening) return;
      if (!error) Adopt(std::move(socket));
      Accept();
    });
  }

  void Send(const ConnectionPtr& connection, const std::string& bytes) {
    // Taken before the append: bytes already queued mean that a wait is pending, and its Flush
    // will send the new ones after them.
    const bool waiting = !connection->unsent.empty();
    connection->unsent += bytes;
    if (connection->unsent.size() > kMaxUnsent) return Abandon(*connection);
    if (!waiting) Flush(connection);
  }

  // The id is copied because the erase may free the connection. After CloseAll the aborted read
  // comes here again, finds no entry, and so on_close is not repeated.
  void Close(Connection& connection) {
    const int id = connection.id;
    asio::error_code ignored;
    connection.socket.close(ignored);
    if (connections.erase(id)) handlers.on_close(id);
  }

  // Declared before the acceptor and the connections, so it is destroyed after them.
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  int port = 0;
  bool listening = false;
  Handlers handlers;
  std::map<int, ConnectionPtr> connections;

 private:
  void Adopt(tcp::socket socket) {
    asio::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    // Makes write_some report would_block instead of stalling the only thread.
    socket.non_blocking(true, ignored);
    const int id = ++last_id_;
    Read(connections[id] = std::make_shared<Connection>(Connection{id, std::move(socket)}));
  }

  void Read(const ConnectionPtr& connection) {
    connection->socket.async_read_some(
        asio::buffer(connection->incoming),
        [this, connection](asio::error_code error, std::size_t size) {
          // The socket may have been closed between the end of the read and this call. The next
          // read starts after Deliver, because both use the same buffer.
          if (!error && connection->socket.is_open() && Deliver(*connection, size)) {
            Read(connection);
          } else {
            Close(*connection);
          }
        });
  }

  // False when the bytes are not frames.
  bool Deliver(Connection& connection, std::size_t size) {
    // One read may end inside a frame or hold several. The catch below also covers a WireError
    // that escapes on_frame.
    connection.decoder.Feed({connection.incoming.data(), size});
    try {
      while (const auto frame = connection.decoder.Next()) handlers.on_frame(connection.id, *frame);
      return true;
    } catch (const WireError&) {
      return false;
    }
  }

  void Flush(const ConnectionPtr& connection) {
    std::string& unsent = connection->unsent;
    asio::error_code error;
    while (!unsent.empty() && !error) {
      unsent.erase(0, connection->socket.write_some(asio::buffer(unsent), error));
    }
    if (error == asio::error::would_block) {
      // The wait's own error can be ignored, since a write to a closed socket fails and ends in
      // Abandon.
      connection->socket.async_wait(tcp::socket::wait_write,
                                    [this, connection](asio::error_code) { Flush(connection); });
    } else if (error) {
      Abandon(*connection);
    }
  }

  // Leaves the closing to the pending read, so that no handler runs inside a Send.
  static void Abandon(Connection& connection) {
    asio::error_code ignored;
    connection.socket.shutdown(tcp::socket::shutdown_both, ignored);
    connection.unsent.clear();
  }

  int last_id_ = 0;
};

SocketHost::SocketHost(int port) : impl_(std::make_unique<Impl>()) {
  impl_->Bind(port);
  Listen();
}

SocketHost::~SocketHost() = default;

void SocketHost::SetHandlers(Handlers handlers) {
  impl_->handlers = std::move(handlers);
}

int SocketHost::port() const {
  return impl_->port;
}

void SocketHost::Poll() {
  // An io_context that has run out of work or was stopped returns at once until it is restarted.
  impl_->io.restart();
  impl_->io.poll();
}

void SocketHost::Run() {
  asio::signal_set signals(impl_->io, SIGINT, SIGTERM);
  signals.async_wait([this](asio::error_code, int) { impl_->io.stop(); });
  impl_->io.restart();
  impl_->io.run();
}

void SocketHost::Send(int connection, const ServerFrame& frame) {
  const auto found = impl_->connections.find(connection);
  if (found != impl_->connections.end()) impl_->Send(found->second, EncodeServerFrame(frame));
}

// Begins again at the first entry each time, because Close erases the one it is given.
void SocketHost::CloseAll() {
  while (!impl_->connections.empty()) impl_->Close(*impl_->connections.begin()->second);
}

void SocketHost::StopListening() {
  impl_->listening = false;
  impl_->acceptor.close();
  impl_->Bind(impl_->port);
}

void SocketHost::Listen() {
  // A second call while listening must not start a second chain of accepts.
  if (std::exchange(impl_->listening, true)) return;
  impl_->acceptor.listen();
  impl_->Accept();
}

}  // namespace zv::server
