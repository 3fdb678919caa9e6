#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/socket/client_events.h"

namespace zv {

class Connection;

// One connection to a game server, made by SocketHub. Whatever happens is queued, and listeners run
// only inside ProcessEvents. A listener may do anything to the client, even destroy it.
// Destruction disconnects; what was sent before still goes out.
class GameClient {
 public:
  explicit GameClient(std::shared_ptr<Connection> connection);
  GameClient(const GameClient&) = delete;
  GameClient& operator=(const GameClient&) = delete;
  ~GameClient();

  // Ends in a ConnectionResult. Ignored while connected or connecting.
  void Connect(std::string host, int port, std::string zone);
  void ConnectAgain();
  bool IsConnected() const;
  void Disconnect();

  // While not connected, each of these is refused with a report at warning level.
  // An empty user is a guest; an empty zone is the one given to Connect.
  void Login(std::string user, std::string password = {}, std::string zone = {});
  void JoinRoom(std::string room);
  void SendExtensionRequest(std::string cmd, WireObject params);
  void Logout();

  // `Event` is one of ClientEvent's types.
  template <class Event>
  void AddListener(std::function<void(const Event&)> listener) {
    AddEventListener([listener = std::move(listener)](const ClientEvent& event) {
      if (const auto* wanted = std::get_if<Event>(&event)) listener(*wanted);
    });
  }
  void AddLogListener(ReportLevel level, std::function<void(const std::string& message)> listener);
  void RemoveAllListeners();

  // Never blocks. Events that listeners cause wait for the next call, as do those that remain when
  // a listener throws.
  void ProcessEvents();

 private:
  using Listener = std::function<void(const ClientEvent&)>;

  void AddEventListener(Listener listener);

  std::shared_ptr<Connection> connection_;
  std::vector<std::shared_ptr<Listener>> listeners_;
  std::string host_;
  int port_ = 0;
  std::string zone_;
};

}  // namespace zv
