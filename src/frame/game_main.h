#pragma once

#include "frame/player_records.h"
#include "frame/settings.h"
#include "platform/scene/service.h"

namespace zv {

struct AnnounceInfo;
struct EffectData;
class NetworkManager;
struct ServerInfo;
class SoundManager;
class UI_Common;
class UI_Login;

// The root object: it starts the game, and holds the records, the local save and the screens.
class GameMain : public Service<GameMain>, public PlayerRecords {
 public:
  using BuildSymbol = zv::BuildSymbol;
  using PlatForm = zv::PlatForm;

  static float CacheDeltaTime() { return Engine::DeltaTime(); }
  // The pointer, in world units. The mouse is the only finger.
  static Vec2 GetUICamClickPos();
  static Vec2 GetUICamTouchPos() { return GetUICamClickPos(); }
  static Node& _UICamera() { return Inst()._UIRoot->At("Camera"); }

  static PlayerSaveData& saveData() { return Engine::Local<PlayerSaveData>(); }
  static int GetMainBoxId() { return saveData().main_box_id; }
  // Changes the texts on show at once; the choice is stored with the next save.
  static void SetLanguage(int slot);
  static void SaveAll() { Inst().Save(); }
  // Gives the stored text.
  std::string Save();
  void LoadData();
  void LoadTableFromResources();
  // Both are empty until the web server has answered.
  static ServerInfo& serverInfo();
  static AnnounceInfo& announceInfo();

  // After a successful login.
  void EnterGameMain();
  static void ApplyDailyReset();
  // Asks whether to leave the game.
  void ClickExit();
  void ConfirmExit();
  // The way out of every exit question. The delay lets the logout reach the server.
  static void DisconnectAndQuit(float seconds);
  static void QuitGame() { Engine::Quit(); }
  void OnGameQuit() { QuitGame(); }

  // The screen of this name, made from its template when it does not exist.
  Node& LoadUIScreen(const std::string& name);
  // Whether it exists, shown or not.
  bool CheckIsUIActive(const std::string& name) const;
  void DestroyUI(const std::string& name);

  // The weather of a kind of room, if it has any. It stays until the next call, across screens.
  void LoadBGFX(const EffectData& room);
  void DestroyBGFX();

  static void Print(std::string_view text);
  std::string ParserateStr() const { return "E"; }

 private:
  friend Reflect<GameMain>;

  void Awake() override;
  void Update() override;
  UpdatePhase Phase() const override { return UpdatePhase::Root; }
  void OnApplicationQuit() override { Save(); }

  Node* _UIRoot = nullptr;
  SoundManager* soundManager = nullptr;
  UI_Common* _common = nullptr;
  UI_Login* _login = nullptr;  // For the start only: it is destroyed at the login.
  NetworkManager* networkManager = nullptr;
  std::map<std::string, Handle<Node>> _UIScreens;
  Handle<Node> _backGroundFx;
};

}  // namespace zv
