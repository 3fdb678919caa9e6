/*
 * Plays the game's protocol over a blocking loopback socket, without a client. Bot, test and
 * server share one thread, so Receive runs the server between short waits. Frames without a
 * callback_id are set aside as pushes until TakePushes hands them over, and the others are
 * returned as the answer to the last request. Ask builds on Exchange, which sends one frame and
 * receives one.
 */
#include "support/bot.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zv {
namespace {

constexpr int kPatienceMs = 5000;

// Succeeds before the server has polled, because the kernel completes the handshake for a
// listening socket. TCP_NODELAY sends small frames at once instead of holding them back to be
// merged.
int Connect(int port) {
  const sockaddr_in address = {.sin_family = AF_INET,
                               .sin_port = htons(static_cast<std::uint16_t>(port)),
                               .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
  close(fd);
  throw std::runtime_error("the bot could not connect");
}

}  // namespace

Bot::Bot(TestServer& server) : server_(server), socket_(Connect(server.port())) {}

// Delegating first means that the object counts as constructed, so the destructor closes the
// socket if a login step throws. The account is stored before Ask, which puts its uid and password
// into the request.
Bot::Bot(TestServer& server, const TestAccount& account) : Bot(server) {
  account_ = account;
  Exchange(LoginRequest{"ZoveVuva", std::to_string(account.uid), account.password});
  Exchange(JoinRoomRequest{"Lobby"});
  if (!Ask(server::Cmd::kMain, 1).GetBool("succed")) {
    throw std::runtime_error("the bot could not log in");
  }
}

Bot::~Bot() {
  close(socket_);
}

WireObject Bot::Ask(std::string_view cmd, int pn, const WireObject& values) {
  Command request{std::string(cmd)};
  request.params.PutText("pn", std::to_string(pn))
      .PutInt("callback_id", ++last_callback_id_)
      .PutInt("ver", 1)
      .PutInt("uid", account_.uid)
      .PutText("pwd", account_.password);
  // Added last, so that a test can replace a field of the envelope, such as a wrong "pwd".
  for (const auto& [key, value] : values.Fields()) request.params.Put(key, value);
  const std::optional<ServerFrame> answer = Exchange(request);
  if (!answer) throw std::runtime_error("the server hung up on the bot");
  return std::get<Command>(*answer).params;
}

std::vector<Command> Bot::TakePushes() {
  // Whatever was pushed before a room join is answered has arrived by then.
  Exchange(JoinRoomRequest{"Lobby"});
  return std::exchange(pushes_, {});
}

std::optional<ServerFrame> Bot::Exchange(const ClientFrame& frame) {
  SendBytes(EncodeClientFrame(frame));
  return Receive();
}

std::optional<ServerFrame> Bot::Receive() {
  // Only empty polls of one millisecond count towards the limit, so 5000 of them make about five
  // seconds of silence.
  for (int waited = 0; waited < kPatienceMs;) {
    // One read can bring several frames, so those already decoded are used up before the socket is
    // read again. Frames behind the returned one stay in the decoder for the next call.
    while (std::optional<ServerFrame> frame = decoder_.Next()) {
      const auto* command = std::get_if<Command>(&*frame);
      if (!command || command->params.Has("callback_id")) return frame;
      pushes_.push_back(*command);
    }
    server_.Poll();
    pollfd readable = {socket_, POLLIN};
    if (poll(&readable, 1, 1) <= 0) {
      ++waited;
      continue;
    }
    std::array<char, 1 << 16> bytes;
    const ssize_t size = recv(socket_, bytes.data(), bytes.size(), 0);
    if (size <= 0) return std::nullopt;
    decoder_.Feed({bytes.data(), static_cast<std::size_t>(size)});
  }
  throw std::runtime_error("the bot got no answer");
}

void Bot::SendBytes(std::string_view bytes) {
  // Without MSG_NOSIGNAL, writing after the server has hung up would end the test process with
  // SIGPIPE.
  send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

}  // namespace zv
