#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "server/game/game.h"
#include "server/net/socket_host.h"

namespace zv::server {

inline constexpr char kZone[] = "ZoveVuva";
inline constexpr char kRoom[] = "Lobby";

// Knows who is behind each connection, hands their requests to the game, and sends the pushes.
class Lobby {
 public:
  // Lets the program that embeds the server watch and interfere. No client can reach these.
  struct Interceptors {
    // A code refuses the login or the request, which then never reaches the game.
    std::function<std::optional<int>(const LoginRequest&)> login;
    std::function<std::optional<int>(const Command&)> request;
    // Takes over the sending of answers.
    std::function<void(int connection, const Command& request, Command answer)> answer;
  };

  // Both must outlive this.
  Lobby(SocketHost& sockets, Game& game);
  Lobby(const Lobby&) = delete;

  void SetInterceptors(Interceptors interceptors) { interceptors_ = std::move(interceptors); }

  bool IsOnline(int uid) const { return ConnectionOf(uid).has_value(); }
  // Lost if the player is not online.
  void Push(int uid, const Command& push);

 private:
  static constexpr int kGuest = 0;

  void Handle(int connection, const LoginRequest& login);
  void Handle(int connection, const JoinRoomRequest& join);
  void Handle(int connection, const Command& request);
  void Handle(int connection, const LogoutRequest&);
  void Answer(int connection, const Command& request, Command answer);

  std::optional<int> ConnectionOf(int uid) const;
  // Kicks any other connection of that player.
  void Seat(int connection, int uid);

  SocketHost& sockets_;
  Game& game_;
  Interceptors interceptors_;
  std::map<int, int> players_;  // The uid, or kGuest, of each connection that has logged in.
};

}  // namespace zv::server
