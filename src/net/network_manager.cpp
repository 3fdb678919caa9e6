/*
 * Runs the main connection: it connects, logs in, joins the room, keeps a heartbeat and reconnects
 * after a loss. Connect starts an attempt, and client events carry it through OnConnection,
 * OnLogin and OnRoomJoin. isConnecting is true during an attempt and blocks a second one;
 * OnRoomJoin, GiveUpAttempt or Logout clears it. is_connected_ outlives a lost connection, which
 * lets the heartbeat timer in Update try again later.
 */
#include "net/network_manager.h"

#include "frame/corutine_instance.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/settings.h"
#include "net/client_reports.h"
#include "net/wire_object_util.h"
#include "platform/base/log.h"
#include "platform/socket/socket_hub.h"
#include "platform/templates/schema.h"
#include "screens/home/main/ui_main.h"

namespace zv {
namespace {

// Update compares strictly: with steps of 0.5 a total of 45 still waits, and 45.5 triggers the
// beat.
constexpr float kHeartbeatSeconds = 45;
constexpr int kServerUnavailable = 5;
constexpr int kReconnectedString = 259;
constexpr float kHomeCheckDelay = 1;
constexpr int kConnectionLostString = 260;

}  // namespace

ZV_COMPONENT(NetworkManager) {}

NetworkManager::NetworkManager() = default;
NetworkManager::~NetworkManager() = default;

// GuestLoginManager reads these three fields too, so this must have run before either class
// connects.
void NetworkManager::Awake() {
  const Settings& settings = Settings::Get();
  host = settings.host;
  port = settings.port;
  zone = settings.zone;
}

// The callback is stored before the check for a running attempt, so a call made during one
// replaces the earlier callback and is run at that attempt's room join.
void NetworkManager::Connect(bool reconnect, OnConnectSucced callback) {
  onConnectSucced = std::move(callback);
  reconnect_ = reconnect;
  if (isConnecting || HasLiveClient()) {
    return Log::Info("Connection.Connect # connected or connecting to server");
  }
  // Set before the client is started, so a warning logged while it connects can't begin another
  // attempt through OnWarnMessage.
  isConnecting = true;
  if (client) {
    client->ConnectAgain();
  } else {
    MakeClient();
    client->Connect(host, port, zone);
  }
  if (reconnect) AnnounceReconnect();
}

void NetworkManager::ReConnect() {
  if (isConnecting) return;
  Log::Info("ReConnect");
  // However this attempt ends, the next waits for the heartbeat's turn.
  sysServerTimes = 0;
  // With the old client gone, Connect neither returns early nor reuses it, but makes a new one.
  client.reset();
  Connect(true, nullptr);
}

void NetworkManager::StartReconnect() {
  // Tested before the hint is shown, so repeated warnings during an attempt do not repeat the
  // hint. After a kick no reconnect starts here.
  if (userKicked || isConnecting) return;
  UI_Common::Inst().ShowSideHint(Text(kConnectionLostString));
  ReConnect();
}

void NetworkManager::AnnounceReconnect() {
  WireObjectUtil::HideIndicators();
  // Each timer carries the number of its own attempt. If attempt 2 starts before the timer of
  // attempt 1 is due, reconnects_ is 2, the first timer finds 1 and returns, and only the second
  // checks the home.
  CorutineInstance::TimeWaitEvent(Weak(&NetworkManager::OnHomeCheckDue, ++reconnects_),
                                  kHomeCheckDelay);
  UI_Common::Inst().ShowSideHint(Text(kReconnectedString));
}

// A second after the reconnect started, or at its join if that comes later. A failed attempt
// checks nothing: its poll could not be sent.
void NetworkManager::OnHomeCheckDue(int attempt) {
  if (attempt != reconnects_) return;
  if (isConnecting) {
    // The check is left to OnRoomJoin, since requests can't be sent before the join.
    check_home_at_join_ = true;
  } else if (HasLiveClient()) {
    CheckHome();
  }
}

void NetworkManager::CheckHome() {
  if (UI_Main* home = UI_Main::FindInst()) home->ReConnectCheck();
}

void NetworkManager::Logout() {
  // Must come before the flags and the client are cleared, as LeaveZone does nothing without them.
  LeaveZone();
  isConnecting = is_connected_ = check_home_at_join_ = false;
  client.reset();
}

void NetworkManager::DisConnect() {
  if (!HasLiveClient()) return;
  LeaveZone();
  client->Disconnect();
}

void NetworkManager::OnKicked(const WireObject& push) {
  // Set before the disconnect, so that a warning it causes finds StartReconnect already blocked.
  userKicked = true;
  if (client) client->Disconnect();
  WireObjectUtil::HideIndicators();
  // Read leniently: without the hint, the player would be left in a game that cannot reconnect.
  const auto* message = std::get_if<std::string>(push.Find("msg"));
  UI_Common::Inst().ShowCommonHint(
      Yellow(message ? *message : "Error 1111 Other device login on this User"), Engine::Quit);
  Log::Info("踢出角色");
}

// The timer runs without a client too: its turn is when a failed reconnect is tried again.
void NetworkManager::Update() {
  if (client) client->ProcessEvents();
  if (!WantsHeartbeat()) return;
  sysServerTimes += GameMain::CacheDeltaTime();
  if (is_connected_ && sysServerTimes > kHeartbeatSeconds) {
    sysServerTimes = 0;
    // Without a client the last reconnect failed, so a new one starts. A client that exists but is
    // offline is still sent the beat, and a warning from it then leads OnWarnMessage to reconnect.
    client ? SendGetServerTime() : StartReconnect();
  }
}

// The argument is ignored, so both gaining and losing focus send an extra beat. The timer is not
// reset by it.
void NetworkManager::OnApplicationFocus(bool) {
  Log::Info("----OnApplicationFocus---");
  if (HasLiveClient() && WantsHeartbeat()) SendGetServerTime();
}

void NetworkManager::OnApplicationQuit() {
  if (HasLiveClient()) client->Disconnect();
}

void NetworkManager::OnDestroy() {
  LeaveZone();
  // A waiting callback may keep this very node in memory.
  callbacks_.Clear();
  onConnectSucced = nullptr;
}

void NetworkManager::MakeClient() {
  client = Engine::GetSockets().CreateClient();
  client->AddListener<ConnectionResult>(Weak(&NetworkManager::OnConnection));
  client->AddListener<LoggedIn>(Weak(&NetworkManager::OnLogin));
  client->AddListener<LoginRefused>(Weak(&NetworkManager::OnLoginError));
  client->AddListener<SocketError>(Weak(&NetworkManager::OnSocketError));
  client->AddListener<RoomJoined>(Weak(&NetworkManager::OnRoomJoin));
  client->AddListener<RoomRefused>(Weak(&NetworkManager::OnJoinRoomError));
  client->AddListener<Command>(OnExtensionResponse);
  client->AddListener<ConnectionLost>(Weak(&NetworkManager::OnConnectLost));
  client->AddLogListener(ReportLevel::Warning, Weak(&NetworkManager::OnWarnMessage));
  LogInfoAndErrors(*client);
}

bool NetworkManager::HasLiveClient() const {
  return client && client->IsConnected();
}

// Uid 0 means there is no saved account, the same test by which OnConnection picks the guest
// login.
bool NetworkManager::WantsHeartbeat() const {
  return isJoinedRoom && GameMain::saveData().Uid != 0;
}

void NetworkManager::LeaveZone() {
  if (!client || !is_connected_) return;
  client->Logout();
  client->RemoveAllListeners();
}

// Leaves is_connected_ as it was: after an earlier join it stays true, and Update tries again
// after the next heartbeat interval.
void NetworkManager::GiveUpAttempt() {
  client.reset();
  isConnecting = check_home_at_join_ = false;
  WireObjectUtil::HideIndicators();
}

void NetworkManager::OnConnection(const ConnectionResult& result) {
  if (!result.success) {
    Log::Info("Connection failed: {}", result.error);
    GiveUpAttempt();
    ShowConnectionFailed();
  } else if (const PlayerSaveData& save = GameMain::saveData(); save.Uid != 0) {
    // The uid serves as the user name in text form, so 1234 logs in as "1234".
    client->Login(std::to_string(save.Uid), save.Pwd, zone);
  } else {
    client->Login("");
  }
}

void NetworkManager::OnLogin(const LoggedIn& event) {
  Log::Info("Logged in as {}", event.user);
  client->JoinRoom(room);
}

void NetworkManager::OnLoginError(const LoginRefused& event) {
  Log::Error("Login error, errorCode: {}", event.error_code);
  GiveUpAttempt();
  if (event.error_code == kServerUnavailable) {
    UI_Common::Inst().ShowCommonHint(
        fmt::format("[FFFF00]Server not availible\nErrorCode:{}", event.error_code));
  } else {
    CheckBackErrorCodeDefine(event.error_code);
  }
}

void NetworkManager::OnSocketError(const SocketError& event) {
  Log::Error("Socket error, errorCode: {} ({})", event.error_code, event.message);
  GiveUpAttempt();
  ShowConnectionFailed();
}

void NetworkManager::OnRoomJoin(const RoomJoined&) {
  isConnecting = false;
  is_connected_ = isJoinedRoom = true;
  // The exchange clears the flag as it reads it, so one reconnect repeats the account login once.
  // That request goes out before the home check and the callback, whose own requests then follow
  // the login.
  if (std::exchange(reconnect_, false)) {
    // Requests made while connecting were refused, and will get no answer either.
    WireObjectUtil::HideIndicators();
    const PlayerSaveData& save = GameMain::saveData();
    mainRequestHandler().SendLoginUser(save.Uid, save.Pwd, OnReLoginUser);
  }
  if (std::exchange(check_home_at_join_, false)) CheckHome();
  onConnectSucced.Run();
}

void NetworkManager::OnJoinRoomError(const RoomRefused& event) {
  Log::Error("Room join error, errorCode: {}", event.error_code);
  GiveUpAttempt();
  CheckBackErrorCodeDefine(event.error_code);
}

void NetworkManager::OnConnectLost(const ConnectionLost& event) {
  Log::Info("OnConnectLost! reason: {}", event.reason);
  // A guest has no heartbeat to notice the loss, and would wait for ever.
  if (!WantsHeartbeat()) WireObjectUtil::HideIndicators();
}

void NetworkManager::OnUdpInit() {
  Log::Info("OnUdpInit");
}

void NetworkManager::OnWarnMessage(std::string_view message) {
  ShowLogMessage("WARN", message);
  // A warning doubles as a prompt to look at the connection; while the client is live it is only
  // logged.
  if (!HasLiveClient()) StartReconnect();
}

// The answer is not examined; its arrival is enough to take the busy indicator away.
void NetworkManager::OnReLoginUser(const WireObject&) {
  Log::Info("Re connect user . . .");
  WireObjectUtil::Hide(Indicator::Busy);
}

}  // namespace zv
