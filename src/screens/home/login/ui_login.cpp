/*
 * Runs the title screen from loading the tables to entering the game. WakeLogin starts the local
 * load and the server check, and the loader calls ShowStart when the player may tap. ClickToStart
 * makes sure of the tables and a connection, then hands over to ClickToStartAfterConnection, which
 * opens the account panel, shows an update notice or sends the login. OnLoginUser builds the
 * records from the answer and leaves the screen; login_locker makes sure that this happens once.
 */
#include "screens/home/login/ui_login.h"

#include "frame/corutine_instance.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/guest_login_manager.h"
#include "net/requests.h"
#include "net/server_info.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture.h"
#include "screens/home/login/file_data_loader.h"
#include "screens/home/login/ui_qa.h"
#include "screens/home/login/ui_update.h"
#include "screens/social/settings/ui_inherit.h"
#include "world/records/achive_unit.h"
#include "world/records/decorate_unit.h"
#include "world/records/item_unit.h"
#include "world/records/nubi_manager.h"
#include "world/records/player.h"
#include "world/records/zovevuva_home.h"

namespace zv {
namespace {

constexpr int kTapToStartString = 230;

// Builds a temporary record from each object and discards it. Only the constructor matters here:
// it throws on a malformed object before anything has been added.
template <class Record>
void CheckEach(const WireArray& objects) {
  for (const WireObject& object : objects) Record{object};
}

// Throws before a list has grown, so that the login can be tried again after a malformed answer.
void BuildRecords(const WireObject& answer) {
  // A repeated login simply sets these three again, so they need no check beforehand, unlike the
  // lists below, which grow with each call.
  GameMain::player() = Player(answer.GetObject("data"));
  GameMain::achiveUnit() = AchiveUnit(answer.GetObject("achiveUnit"));
  GameMain::home().SetValue(answer.GetObject("home"));

  const WireArray& creatures = answer.GetArray("nubi");
  // An answer without "items" counts as one with an empty list.
  const WireArray items = answer.Has("items") ? answer.GetArray("items") : WireArray();
  const WireArray& decorations = answer.GetArray("decorates");
  CheckEach<NubiUnit>(creatures);
  CheckEach<ItemUnit>(items);
  CheckEach<DecorateUnit>(decorations);

  GameMain& game = GameMain::Inst();
  // All three lists have been checked by now, so a bad decoration cannot leave the creatures added
  // already and then added twice on the next try.
  for (const WireObject& creature : creatures) NubiManager::AddNubi(creature);
  for (const WireObject& item : items) game.AddItem(item);
  for (const WireObject& decoration : decorations) game.AddDecorate(decoration);
}

}  // namespace

ZV_COMPONENT(UI_Login) {
  ZV_LINKS(fileDataLoader, _start, _enterStr, _checkConnect, _version, _logo, _createUser,
           _createUserInputer, _createUserHead, _btTw, _btJp, _btEn, _btCn);
  ZV_HANDLERS(ClickToStart, ClickInherit, ClickQA, ClickLan, ClickHead, ConfirmCreateUser,
              ConfirmCreateUserWithoutName);
}

void UI_Login::WakeLogin() {
  ShowVersion();
  fileDataLoader->LoadTableFromLocalDefault(true);
  // Has to follow the local load, which shows the start button as it completes. This hides the
  // button again until the server check has ended.
  SetWait();
  fileDataLoader->AskServerInfo();
  _createUser->SetActive(false);
  SoundManager::Inst().PlayBGM(GameMain::saveData().GetBgm());
  // Needs the flag set beforehand; a build that loads from resources sends no gate request.
  if (!fileDataLoader->LoadResourceFlag) CorutineInstance::SendCheckServerGate();
  ShowLogo();
}

void UI_Login::ShowVersion() {
  const Settings& settings = Settings::Get();
  _version->SetText(fmt::format("v {}({})  {}{}", settings.Version, settings.BuildVersion,
                                settings.buildSymbol == BuildSymbol::Release ? "Release" : "Debug",
                                fileDataLoader->LoadResourceFlag ? " -->LoadResource" : ""));
}

void UI_Login::ShowLogo() {
  const bool english = GameMain::saveData().LanguageSet == LanguageSlot::kEnglish;
  _logo->Load(english ? "Texture/LOGO_En" : "Texture/LOGO");
}

void UI_Login::ShowStart() {
  _checkConnect->SetActive(false);
  _start->SetActive(true);
  _enterStr->SetString(kTapToStartString);
}

void UI_Login::SetWait() {
  _checkConnect->SetActive(true);
  _start->SetActive(false);
}

void UI_Login::ClickToStart() {
  // An offered download is still open, so the tap repeats the server check, which leads to the
  // question again.
  if (fileDataLoader->HasNewData) {
    Log::Info("Check ServerInfo...");
    return fileDataLoader->AskServerInfo();
  }
  // Ignores taps while tables are being downloaded, as the login must not build records on
  // half-replaced tables.
  if (!fileDataLoader->DownCompelete) return;
  NetworkManager& network = NetworkManager::Inst();
  if (network.isConnected()) return ClickToStartAfterConnection();
  UI_Common::Inst().ShowLoadingFlower(true);
  network.Connect(false, Weak(&UI_Login::ClickToStartAfterConnection));
}

// The busy indicator takes every tap while the login is pending.
void UI_Login::ClickToStartAfterConnection() {
  UI_Common::Inst().ShowLoadingFlower(false);
  const PlayerSaveData& save = GameMain::saveData();
  // A Uid of 0 stands for no account on this device; there is nothing to log in with, so the
  // creation panel opens.
  if (save.Uid == 0) return ShowCreateUser();
  if (login_locker) return Log::Info(">>> login_locked");
  // The notice holds up just one tap: showNew is set before it opens, and the next tap goes on to
  // the login.
  if (!showNew && GameMain::serverInfo().HasNewVersion()) {
    showNew = true;
    return UI_Update::Inst().Show(GameMain::serverInfo());
  }
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::mainRequestHandler().SendLoginUser(save.Uid, save.Pwd,
                                                     Keep(&UI_Login::OnLoginUser));
  SoundManager::Inst().PlaySound("nubi_04");
}

void UI_Login::OnLoginUser(const WireObject& answer) {
  // A second answer that arrives after a successful login is dropped, or its records would be
  // added on top of the first ones.
  if (!WireObjectUtil::Accept(answer) || login_locker) return;
  Log::Info("---OnLoginUser---");
  BuildRecords(answer);
  // Set only after the records are built. If BuildRecords throws, the lock stays open and the
  // player can tap start again.
  login_locker = true;
  UI_Common::Inst().ShowLoading(true);
  GameMain::Inst().EnterGameMain();
  // Comes last, because this component sits on the node being destroyed.
  GetNode().Destroy();
}

void UI_Login::ClickInherit(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  // The inherit screen opens from the callback, once the guest connection is there, and not from
  // the tap itself.
  GuestLoginManager::Open(GetNode(), Weak(&UI_Login::InheritGetConnectionBack));
}

void UI_Login::InheritGetConnectionBack() {
  UI_Common::Inst().ShowLoadingFlower(false);
  UI_Inherit::Inst().Show();
}

void UI_Login::ClickQA() {
  UI_QA::Inst().Show();
}

}  // namespace zv
