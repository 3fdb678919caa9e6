/*
 * Runs the game from start to exit. Awake connects the text lookup, loads the save, sets the
 * language and then wakes the sound, the common overlay and the title screen. EnterGameMain takes
 * over after the login, and a confirmed exit disconnects before it quits. Screens and the
 * background effect are kept as handles, which are tested before use.
 */
#include "frame/game_main.h"

#include "data/data_table_manager.h"
#include "frame/corutine_instance.h"
#include "frame/format.h"
#include "frame/overlay/ui_common.h"
#include "frame/save_load_data.h"
#include "frame/sound_manager.h"
#include "frame/ticks.h"
#include "net/network_manager.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/assets.h"
#include "platform/system/device.h"
#include "platform/templates/schema.h"
#include "platform/templates/template_library.h"
#include "platform/text/fonts.h"
#include "platform/text/translations.h"
#include "screens/home/login/file_data_loader.h"
#include "screens/home/login/ui_login.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/goals/ui_daily.h"
#include "world/effects/particle_manager.h"
#include "world/records/nubi_manager.h"

namespace zv {
namespace {

constexpr int kExitQuestion = 245;
constexpr float kExitSeconds = 1;
// A new day begins this long after midnight.
constexpr std::int64_t kResetDelay = 30 * Ticks::kPerSecond;
constexpr float kCoverDelay = 1;
constexpr float kPositionUploadDelay = 3;

// All kinds of Chinese start in the traditional slot, and a language without a case here starts in
// English.
int SlotOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      return LanguageSlot::kTraditionalChinese;
    case SystemLanguage::Japanese:
      return LanguageSlot::kJapanese;
    default:
      return LanguageSlot::kEnglish;
  }
}

// English has no face of its own here and shares the Japanese one.
FontFace FaceOf(int slot) {
  if (slot == LanguageSlot::kTraditionalChinese) return FontFace::TraditionalChinese;
  if (slot == LanguageSlot::kSimplifiedChinese) return FontFace::SimplifiedChinese;
  return FontFace::Japanese;
}

}  // namespace

ZV_COMPONENT(GameMain) {
  ZV_LINKS(_UIRoot, soundManager, _common, _login, networkManager);
  ZV_HANDLERS(OnGameQuit);
}

void GameMain::Awake() {
  Engine::GetTranslations().SetLookup(&DataTableManager::GetTableString);
  LoadData();
  const PlayerSaveData& save = saveData();
  // Must follow LoadData, which replaces the whole save and with it the language stored here. A
  // save whose Uid is 0 takes the device's language.
  SetLanguage(save.Uid == 0 ? SlotOf(Engine::GetDevice().language) : save.LanguageSet);
  soundManager->Wake();
  _common->Wake();
  // The title screen loads the tables. Its link is given up, since the login destroys it.
  std::exchange(_login, nullptr)->WakeLogin();
}

void GameMain::Update() {
  if (Engine::GetInput().KeyWentDown(Key::Back)) ClickExit();
}

void GameMain::ClickExit() {
  _common->ShowConfirmWindow(Text(kExitQuestion), Weak(&GameMain::ConfirmExit));
}

void GameMain::ConfirmExit() {
  DisconnectAndQuit(kExitSeconds);
}

void GameMain::DisconnectAndQuit(float seconds) {
  Inst()._common->ShowLoadingFlower(true);
  Inst().networkManager->DisConnect();
  CorutineInstance::TimeWaitEvent(&QuitGame, seconds);
}

void GameMain::EnterGameMain() {
  ApplyDailyReset();
  UI_Main::Inst().Show();
  Engine::GetAssets().PreloadAtlases();  // While the cover is still up.
  _common->ShowLoading(false, kCoverDelay);
  CorutineInstance::TimeWaitEvent(&NubiManager::UploadAllNubisPosition, kPositionUploadDelay);
  UI_Daily::Check();
}

void GameMain::ApplyDailyReset() {
  PlayerSaveData& save = saveData();
  const Date date = Engine::Now();
  // The offset is added so that the day turns at local midnight, not at midnight UTC.
  const std::int64_t now = Ticks::FromUnixMs(date.unix_ms + date.utc_offset_ms);
  if (now - Ticks::kPerDay < save.dayticks) return;
  Log::Info("---重置時間---");
  // Counts from today's midnight, not from this moment. After a reset at 15:00 the mark is
  // 00:00:30 of that day, so the next reset is due from 00:00:30 tomorrow.
  save.dayticks = now - now % Ticks::kPerDay + kResetDelay;
  save.disable_ann = false;
}

Vec2 GameMain::GetUICamClickPos() {
  return Engine::GetInput().PointerPosition();
}

void GameMain::SetLanguage(int slot) {
  saveData().LanguageSet = slot;
  Engine::GetFonts().SetFace(FaceOf(slot));
  Translations::Refresh();
}

std::string GameMain::Save() {
  // The lists go into the save before it is stored, just as LoadData reads them back out after
  // loading.
  WriteLists(saveData());
  return SaveLoadData::SaveDataJ(saveData());
}

void GameMain::LoadData() {
  saveData() = SaveLoadData::LoadDataJ();
  ReadLists(saveData());
}

void GameMain::LoadTableFromResources() {
  for (const EnumDataTables kind : kDataTables) {
    FileDataLoader::DecompressDataFromResource(EnumClassValue::GetFileName(kind));
  }
}

Node& GameMain::LoadUIScreen(const std::string& name) {
  if (CheckIsUIActive(name)) return *_UIScreens.at(name);
  Node& screen = Engine::GetTemplates().Instantiate("UI_Screens/" + name, *_UIRoot);
  // Also replaces an entry whose handle has become empty.
  _UIScreens[name] = &screen;
  return screen;
}

bool GameMain::CheckIsUIActive(const std::string& name) const {
  const auto entry = _UIScreens.find(name);
  // An entry alone is not enough: its handle must still hold a screen.
  return entry != _UIScreens.end() && entry->second;
}

void GameMain::DestroyUI(const std::string& name) {
  // The entry leaves the map before its node is destroyed, so the name is already free by then. An
  // unknown name does nothing.
  const auto entry = _UIScreens.extract(name);
  if (entry && entry.mapped()) entry.mapped()->Destroy();
}

void GameMain::LoadBGFX(const EffectData& room) {
  const std::string name = ParticleName(room.ParmE);
  // The running effect is known by its node's name, so a room with the same effect does not
  // restart it.
  if (_backGroundFx && _backGroundFx->Name() == name) return;
  DestroyBGFX();
  // 0 stands for no effect: the old one is gone by now and none takes its place.
  if (room.ParmE != 0) _backGroundFx = ParticleManager::Instantiate(room.ParmE, *_UIRoot);
}

void GameMain::DestroyBGFX() {
  if (_backGroundFx) _backGroundFx->Destroy();
}

void GameMain::Print(std::string_view text) {
  Log::Write(LogType::Log, text);
}

}  // namespace zv
