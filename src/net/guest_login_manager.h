#pragma once

#include <memory>
#include <string_view>

#include "net/callback_table.h"
#include "platform/scene/service.h"
#include "platform/wire/wire_object.h"

namespace zv {

struct Command;
struct ConnectionLost;
struct ConnectionResult;
class GameClient;
struct LoggedIn;
struct RoomJoined;

// A second connection, as a guest, that carries the request to take over an account before the
// main connection has logged in. It lives on the title screen's node and ends with it.
class GuestLoginManager : public Service<GuestLoginManager> {
 public:
  using OnConnectSucced = Once<>;

  GuestLoginManager();
  ~GuestLoginManager() override;

  // Runs `callback` at once when the guest is connected. Otherwise shows the busy indicator, puts
  // the component on `owner` if there is none, and connects.
  static void Open(Node& owner, OnConnectSucced callback);

  // `callback` runs once the room is joined. A failure hides the busy indicator and shows a hint.
  void Connect(OnConnectSucced callback);
  // Connects again first if the connection was lost.
  void SendInheritByID(int uid, std::string_view pwd, const OnRequestCallBack& callback);
  // Never holds the saved account.
  static WireObject NewRequestObject(const OnRequestCallBack& callback, bool putuidpwd);
  void GetVersionsRequest();

 private:
  void Update() override;
  void OnDestroy() override;

  void MakeClient();
  bool HasLiveClient() const;
  void Fail(std::string_view reason);
  void AskToInherit(WireObject request);

  void OnConnection(const ConnectionResult& result);
  void OnConnectionLost(const ConnectionLost& event);
  void OnLogin(const LoggedIn& event);
  void OnRoomJoin(const RoomJoined& event);
  void OnExtensionResponse(const Command& response);
  static void OnWarnMessage(std::string_view message);

  std::unique_ptr<GameClient> client;
  OnConnectSucced onConnectSucced;
  bool awaits_answer_ = false;
};

}  // namespace zv
