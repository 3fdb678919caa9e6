/*
 * Tracks which player sits on which connection, and passes each frame to the handler of its type.
 * A login enters the connection in players_, and room joins and commands are refused until it is
 * there. A command goes to the game, its answer returns on the same connection, and its pushes go
 * to the players they name. Logging out or closing removes the entry.
 */
#include "server/net/lobby.h"

#include <charconv>

#include "server/game/messages.h"
#include "server/model/errors.h"

namespace zv::server {
namespace {

// 0, which no account has, for anything but a number.
int ParseUid(std::string_view text) {
  int uid = 0;
  const char* end = text.data() + text.size();
  // The whole text must be digits: 12a stops at the a and gives 0. A number too large for an int
  // leaves uid untouched, so that gives 0 too.
  return std::from_chars(text.data(), end, uid).ptr == end ? uid : 0;
}

}  // namespace

Lobby::Lobby(SocketHost& sockets, Game& game) : sockets_(sockets), game_(game) {
  sockets_.SetHandlers({
      .on_frame =
          [this](int connection, const ClientFrame& frame) {
            std::visit([&](const auto& content) { Handle(connection, content); }, frame);
          },
      .on_close = [this](int connection) { players_.erase(connection); },
  });
}

void Lobby::Push(int uid, const Command& push) {
  // A push to a player who is not connected is dropped.
  if (const auto connection = ConnectionOf(uid)) sockets_.Send(*connection, push);
}

void Lobby::Handle(int connection, const LoginRequest& login) {
  const int uid = ParseUid(login.user);
  const auto refuse = [&](int code) { sockets_.Send(connection, LoginRefused{code}); };
  if (const auto code = interceptors_.login ? interceptors_.login(login) : std::nullopt) {
    return refuse(*code);
  }
  if (login.zone != kZone) return refuse(LoginError::kUnknownZone);
  // An empty user name skips the password check and is seated with uid 0.
  if (!login.user.empty() && !game_.CheckPassword(uid, login.password)) {
    return refuse(LoginError::kBadAccount);
  }
  Seat(connection, uid);
  sockets_.Send(connection, LoggedIn{login.user.empty() ? "Guest" : login.user});
}

void Lobby::Handle(int connection, const JoinRoomRequest& join) {
  if (!players_.contains(connection)) {
    sockets_.Send(connection, RoomRefused{LoginError::kNotLoggedIn});
  } else if (join.room != kRoom) {
    sockets_.Send(connection, RoomRefused{LoginError::kUnknownRoom});
  } else {
    sockets_.Send(connection, RoomJoined{join.room});
  }
}

void Lobby::Handle(int connection, const Command& request) {
  std::optional<int> refusal;
  if (interceptors_.request) refusal = interceptors_.request(request);
  // Tested second, so that it overrides a refusal by the interceptor.
  if (!players_.contains(connection)) refusal = Error::kNotLoggedIn;

  Outcome outcome = refusal ? Outcome{RefusalOf(request, *refusal)}
                            : game_.Handle(request, [this](int uid) { return IsOnline(uid); });
  // After taking over an account, the client logs into the game on the connection it already has.
  if (outcome.logged_in) Seat(connection, *outcome.logged_in);

  // The game has handled a heartbeat like any other request by now; only the answer is held back.
  if (!IsHeartbeat(request)) Answer(connection, request, std::move(outcome.answer));
  for (const auto& [uid, push] : outcome.pushes) Push(uid, push);
}

void Lobby::Answer(int connection, const Command& request, Command answer) {
  if (interceptors_.answer) {
    interceptors_.answer(connection, request, std::move(answer));
  } else {
    sockets_.Send(connection, answer);
  }
}

void Lobby::Handle(int connection, const LogoutRequest&) {
  players_.erase(connection);
}

std::optional<int> Lobby::ConnectionOf(int uid) const {
  for (const auto& [connection, player] : players_) {
    // Guests share one uid, so none can be found by it, and a new guest does not kick another.
    if (player == uid && uid != kGuest) return connection;
  }
  return std::nullopt;
}

void Lobby::Seat(int connection, int uid) {
  // Logging in again on the same connection must not kick the player who does it.
  if (const auto other = ConnectionOf(uid); other && *other != connection) {
    // The client hangs up by itself. Closing here could lose the push and make it reconnect.
    sockets_.Send(*other, KickPush());
    players_.erase(*other);
  }
  players_[connection] = uid;
}

}  // namespace zv::server
