#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "net/callback_table.h"
#include "net/friend_request_handler.h"
#include "net/gacha_request_handler.h"
#include "net/gm_command_request_handler.h"
#include "net/item_request_handler.h"
#include "net/main_request_handler.h"
#include "net/market_request_handler.h"
#include "platform/scene/service.h"

namespace zv {

struct Command;
struct ConnectionLost;
struct ConnectionResult;
class GameClient;
struct LoggedIn;
struct LoginRefused;
struct RoomJoined;
struct RoomRefused;
struct SocketError;
struct SubCommand;

// Owns the connection to the game server, and the callbacks that wait for its answers. Every
// answer and push is delivered in its frame step.
//
// A lost connection goes unnoticed until a request or a heartbeat is refused, which starts the
// reconnect. A request lost in that way is not sent again. While the server stays away, the
// heartbeat's turn, every 45 s, is when the next attempt starts; requests in between are dropped.
class NetworkManager : public Service<NetworkManager> {
 public:
  using OnConnectSucced = Once<>;
  using OnRequestCallBack = zv::OnRequestCallBack;

  NetworkManager();
  ~NetworkManager() override;

  static MainRequestHandler mainRequestHandler() { return {}; }
  static GMCommandRequestHandler gmCommandRequestHandler() { return {}; }
  static ItemRequestHandler itemRequestHandler() { return {}; }
  static GachaRequestHandler gachaRequest() { return {}; }
  static MarketRequestHandler marketRequest() { return {}; }
  static FriendRequestHandler friendRequest() { return {}; }

  // The connection: network_manager.cpp.

  // `callback` runs once the room is joined. A failure hides the indicators and shows a hint.
  void Connect(bool reconnect, OnConnectSucced callback);
  void ReConnect();
  // Drops the login, so that the next Connect starts afresh with the saved account.
  void Logout();
  // Leaves for good, on the way out of the game.
  void DisConnect();
  void OnKicked(const WireObject& push);
  void OnConnectLost(const ConnectionLost& event);
  // Only a client with a UDP channel would raise this; ours has none.
  static void OnUdpInit();
  // From the room join until Logout. Losing the connection does not clear it, but a failed
  // reconnect does, so that the title's tap connects afresh.
  bool isConnected() const { return is_connected_ && client; }

  // Requests and answers: network_requests.cpp.

  WireObject NewRequestObject(const OnRequestCallBack& callback, bool putuidpwd);
  static WireObject NewRequestObject(bool putuidpwd);
  void Send(const SubCommand& sub_command, WireObject request);
  void ExcuteCallback(int id, const WireObject& answer);
  int GenerateCallBackID() { return callbacks_.NextId(); }
  int GetCallBackID() const { return callbacks_.LastId(); }
  std::size_t PendingCallbacks() const { return callbacks_.Waiting(); }
  // Hands an answer or a push to its handler. A malformed one is logged and hides the indicators.
  static void OnExtensionResponse(const Command& response);
  // For a request whose answer does not matter.
  static void EmptyCallBack(const WireObject& answer);
  static void CheckBackErrorCodeDefine(int code);

  void SendGetServerTime();
  // The older forms of some main requests.
  void SendCreateUser(std::string_view name, std::string_view tag, int server_id, int branch_id,
                      const OnRequestCallBack& callback);
  void SendInheritByID(int uid, std::string_view pwd, const OnRequestCallBack& callback);
  void SendGetAllItem(const OnRequestCallBack& callback);
  void SendGetMails(int state, const OnRequestCallBack& callback);

  // From the settings, until the server information names another server.
  std::string host;
  int port = 0;
  std::string zone;
  static constexpr char room[] = "Lobby";

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  void MakeClient();
  bool HasLiveClient() const;
  bool WantsHeartbeat() const;
  void LeaveZone();
  void GiveUpAttempt();
  void StartReconnect();
  void AnnounceReconnect();
  void OnHomeCheckDue(int attempt);
  static void CheckHome();

  void OnConnection(const ConnectionResult& result);
  void OnLogin(const LoggedIn& event);
  void OnLoginError(const LoginRefused& event);
  void OnSocketError(const SocketError& event);
  void OnRoomJoin(const RoomJoined& event);
  void OnJoinRoomError(const RoomRefused& event);
  void OnWarnMessage(std::string_view message);
  static void OnReLoginUser(const WireObject& answer);

  std::unique_ptr<GameClient> client;
  CallbackTable callbacks_;
  OnConnectSucced onConnectSucced;
  bool isConnecting = false;
  bool is_connected_ = false;
  bool isJoinedRoom = false;
  bool reconnect_ = false;
  bool userKicked = false;
  float sysServerTimes = 10;  // Seconds towards the next heartbeat.
  int reconnects_ = 0;
  bool check_home_at_join_ = false;
};

}  // namespace zv
