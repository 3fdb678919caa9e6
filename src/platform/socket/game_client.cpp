/*
 * Passes requests on to the connection, and the connection's events on to the listeners. A request
 * only starts something; its outcome arrives as an event, which ProcessEvents polls for and offers
 * to the listeners in the order they were added. Host, port and zone are kept from Connect, for
 * ConnectAgain and for logins that name no zone.
 */
#include "platform/socket/game_client.h"

#include "platform/socket/connection.h"

namespace zv {

GameClient::GameClient(std::shared_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

GameClient::~GameClient() = default;

void GameClient::Connect(std::string host, int port, std::string zone) {
  host_ = std::move(host);
  port_ = port;
  zone_ = std::move(zone);
  ConnectAgain();
}

void GameClient::ConnectAgain() {
  connection_->Open(host_, port_);
}

bool GameClient::IsConnected() const {
  return connection_->IsOpen();
}

void GameClient::Disconnect() {
  connection_->Close();
}

void GameClient::Login(std::string user, std::string password, std::string zone) {
  if (zone.empty()) zone = zone_;
  connection_->Send(LoginRequest{std::move(zone), std::move(user), std::move(password)});
}

void GameClient::JoinRoom(std::string room) {
  connection_->Send(JoinRoomRequest{std::move(room)});
}

void GameClient::SendExtensionRequest(std::string cmd, WireObject params) {
  connection_->Send(Command{std::move(cmd), std::move(params)});
}

void GameClient::Logout() {
  connection_->Send(LogoutRequest{});
}

void GameClient::AddLogListener(ReportLevel level,
                                std::function<void(const std::string&)> listener) {
  AddListener<LogReport>([level, listener = std::move(listener)](const LogReport& report) {
    if (report.level == level) listener(report.message);
  });
}

void GameClient::RemoveAllListeners() {
  listeners_.clear();
}

void GameClient::ProcessEvents() {
  connection_->Poll();
  // Only this client owns the connection, so this expires when a listener destroys the client.
  const std::weak_ptr<Connection> alive = connection_;
  for (std::size_t left = connection_->QueuedEvents(); left > 0 && !alive.expired(); --left) {
    const std::optional<ClientEvent> event = connection_->TakeEvent();
    // A listener that calls ProcessEvents itself may have emptied the queue while some events were
    // still counted here.
    if (!event) return;
    // A copy, since a listener may add or remove others and so change listeners_ during the loop.
    // One removed meanwhile fails to lock and is skipped; one added meanwhile hears the next event
    // first. The locked pointer keeps a running listener alive even if it removes itself.
    const std::vector<std::weak_ptr<Listener>> listeners(listeners_.begin(), listeners_.end());
    for (const auto& unless_removed : listeners) {
      if (const auto listener = unless_removed.lock()) (*listener)(*event);
    }
  }
}

void GameClient::AddEventListener(Listener listener) {
  listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
}

}  // namespace zv
