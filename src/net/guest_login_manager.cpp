/*
 * Keeps a guest connection beside the main one and uses it to send an account takeover request.
 * Open or SendInheritByID starts Connect; the client's events then lead through OnConnection,
 * OnLogin and OnRoomJoin, which runs the stored callback. Update pumps those events, so progress
 * depends on it being called. Fail ends an attempt by dropping the client, while awaits_answer_
 * decides whether a lost connection counts as a failure.
 */
#include "net/guest_login_manager.h"

#include "frame/overlay/ui_common.h"
#include "net/client_reports.h"
#include "net/request_define.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/socket/socket_hub.h"

namespace zv {

// Defined here because the header only forward-declares GameClient, and destroying the unique_ptr
// needs its full type.
GuestLoginManager::GuestLoginManager() = default;
GuestLoginManager::~GuestLoginManager() = default;

void GuestLoginManager::Open(Node& owner, OnConnectSucced callback) {
  GuestLoginManager& guest = FindInst() ? Inst() : owner.Add<GuestLoginManager>();
  if (guest.HasLiveClient()) return callback.Run();
  UI_Common::Inst().ShowLoadingFlower(true);
  guest.Connect(std::move(callback));
}

void GuestLoginManager::Connect(OnConnectSucced callback) {
  onConnectSucced = std::move(callback);
  if (HasLiveClient()) {
    Log::Info("The guest is already connected");
    GetVersionsRequest();
  } else if (client) {
    // A client that lost its connection still has its listeners from MakeClient, so it is
    // connected again and not rebuilt. After Fail there is no client, and the last branch makes
    // one.
    client->ConnectAgain();
  } else {
    const NetworkManager& network = NetworkManager::Inst();
    MakeClient();
    client->Connect(network.host, network.port, network.zone);
  }
}

void GuestLoginManager::SendInheritByID(int uid, std::string_view pwd,
                                        const OnRequestCallBack& callback) {
  const WireObject request =
      NewRequestObject(callback, false).PutInt("uid", uid).PutText("pwd", pwd);
  if (HasLiveClient()) return AskToInherit(request);
  // The request is bound into the callback, so OnRoomJoin is what finally sends it.
  Connect(Weak(&GuestLoginManager::AskToInherit, request));
}

// The flag is ignored and false passed on, whatever the caller asked for.
WireObject GuestLoginManager::NewRequestObject(const OnRequestCallBack& callback, bool) {
  return NetworkManager::Inst().NewRequestObject(callback, false);
}

void GuestLoginManager::GetVersionsRequest() {
  if (client) client->SendExtensionRequest("h", WireObject().PutText("pn", "v"));
}

void GuestLoginManager::Update() {
  if (client) client->ProcessEvents();
}

void GuestLoginManager::OnDestroy() {
  client.reset();
  onConnectSucced = nullptr;
}

// Connect calls this before it starts the client, so the listeners are in place for the first
// result.
void GuestLoginManager::MakeClient() {
  client = Engine::GetSockets().CreateClient();
  client->AddListener<ConnectionResult>(Weak(&GuestLoginManager::OnConnection));
  client->AddListener<ConnectionLost>(Weak(&GuestLoginManager::OnConnectionLost));
  client->AddListener<LoggedIn>(Weak(&GuestLoginManager::OnLogin));
  client->AddListener<RoomJoined>(Weak(&GuestLoginManager::OnRoomJoin));
  client->AddListener<Command>(Weak(&GuestLoginManager::OnExtensionResponse));
  // One generic handler serves three event types, as each has an error_code; code 3 gives the
  // reason "errorCode 3".
  const auto on_refused =
      Weak([this](const auto& event) { Fail(fmt::format("errorCode {}", event.error_code)); });
  client->AddListener<LoginRefused>(on_refused);
  client->AddListener<RoomRefused>(on_refused);
  client->AddListener<SocketError>(on_refused);
  client->AddLogListener(ReportLevel::Warning, OnWarnMessage);
  LogInfoAndErrors(*client);
}

bool GuestLoginManager::HasLiveClient() const {
  return client && client->IsConnected();
}

void GuestLoginManager::Fail(std::string_view reason) {
  Log::Info("Guest connection failed: {}", reason);
  client.reset();
  awaits_answer_ = false;
  WireObjectUtil::Hide(Indicator::Busy);
  ShowConnectionFailed();
}

void GuestLoginManager::AskToInherit(WireObject request) {
  const SubCommand inherit = MainPn::kInherit;
  WireObjectUtil::SetPn(request, inherit.pn);
  client->SendExtensionRequest(inherit.command, std::move(request));
  awaits_answer_ = true;
}

void GuestLoginManager::OnConnection(const ConnectionResult& result) {
  if (!result.success) return Fail(result.error);
  client->Login("");
}

void GuestLoginManager::OnConnectionLost(const ConnectionLost& event) {
  Log::Info("Guest connection lost: {}", event.reason);
  // A loss with no request pending stays silent, and the idle client is kept for ConnectAgain.
  if (awaits_answer_) Fail(event.reason);
}

void GuestLoginManager::OnLogin(const LoggedIn&) {
  client->JoinRoom(NetworkManager::room);
}

void GuestLoginManager::OnRoomJoin(const RoomJoined& event) {
  Log::Info("The guest joined {}", event.room);
  onConnectSucced.Run();
}

void GuestLoginManager::OnExtensionResponse(const Command& response) {
  // get_if yields null when pn is not text, and the log then shows a question mark.
  const auto* pn = std::get_if<std::string>(response.params.Find("pn"));
  Log::Info("Guest answer {} pn {}", response.cmd, pn ? *pn : "?");
  // Only a main command settles the pending request; other answers are logged and dropped.
  if (response.cmd != "main") return;
  awaits_answer_ = false;
  NetworkManager::OnExtensionResponse(response);
}

void GuestLoginManager::OnWarnMessage(std::string_view message) {
  Log::Write(LogType::Warning, message);
}

}  // namespace zv
