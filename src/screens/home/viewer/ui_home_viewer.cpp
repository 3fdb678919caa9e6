/*
 * Shows another player's home out of one server answer. RequestHome asks for it and leaves the
 * answer to the caller's callback; Show then copies the creatures, decorations and sub-homes into
 * lists that cover all the owner's homes. ShowRoom does the switching between rooms: it filters
 * those lists by home id and refills the two sets of views. The main home, a sub-home picked from
 * the panel and the way back all pass through it. Washing changes the shared records, so a later
 * switch of room still finds the new values.
 */
#include "screens/home/viewer/ui_home_viewer.h"

#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/overlay/nubi_name_hint.h"
#include "frame/overlay/ui_common.h"
#include "frame/overlay/ui_dialog.h"
#include "frame/sound_manager.h"
#include "frame/stars.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/input/input.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture.h"
#include "platform/widgets/tween.h"
#include "screens/home/main/ui_main.h"
#include "screens/home/run_message/run_massage.h"
#include "screens/home/viewer/home_view_items.h"
#include "screens/home/viewer/home_viewer_sub_home_item.h"
#include "screens/home/viewer/hview_decorate.h"
#include "screens/home/viewer/hview_nubi.h"
#include "world/effects/particle_manager.h"
#include "world/records/decorate_unit.h"
#include "world/records/heads.h"
#include "world/records/nubi_unit.h"
#include "world/room/moving_house.h"

namespace zv {
namespace {

constexpr float kCreatureReach = 0.06f;
constexpr float kSubHomeReach = 0.1f;
constexpr int kMaxVoices = 10;

constexpr int kOwnHomeDialogue = 15;
constexpr int kLevelText = 149;
constexpr int kNoSubHomesText = 319;

template <class Unit>
std::vector<std::shared_ptr<Unit>> ReadUnits(const WireArray& array) {
  std::vector<std::shared_ptr<Unit>> units;
  for (const WireObject& data : array) units.push_back(std::make_shared<Unit>(data));
  return units;
}

// The list comes in by value, so erasing drops pointers from a copy; the caller's list stays
// whole, and the records themselves are shared.
template <class Units>
Units InHome(Units units, int id) {
  std::erase_if(units, [id](const auto& unit) { return unit->pocket_index != id; });
  return units;
}

}  // namespace

ZV_COMPONENT(UI_HomeViewer) {
  ZV_LINKS(_scrollView, _mainHomeBG, _subHomeBG, _nubiPool, _decoratePool, _zovevuvas, _decorates,
           _playerStatus, _playerStatusTA, _head, _name, _tag, _lv, _stars, runMassage,
           _subHomeInfo, _subHomeInfoTA, _subHomeBtAm, _subHomePanel, _subHomeNoItem, _subHomeGrid,
           _subHomeItems, _friendItems);
  ZV_HANDLERS(Close, ClickPanel, ClickSubHomeBt, ClickSubHomePanel, BackToMain, ShowBoard);
}

void UI_HomeViewer::RequestHome(int uid, const OnRequestCallBack& callback) {
  // For the player's own id nothing is sent, so the callback is not run and the busy indicator
  // must not go up.
  if (uid == GameMain::saveData().Uid) return UI_Dialog::Inst().ShowDialogue(kOwnHomeDialogue);
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().SendCallViewPlayerHome(uid, callback);
}

void UI_HomeViewer::Wake() {
  _friendItems->Wake();
}

void UI_HomeViewer::Show(const WireObject& answer) {
  const int box_id = answer.GetInt("box_id");
  Log::Info("HomeViewr Box id:{}", box_id);
  // All three lists are read before anything is drawn, because ShowRoom filters the first two and
  // each sub-home row counts its creatures in _nubiUnits.
  _nubiUnits = ReadUnits<NubiUnit>(answer.GetArray("nubis"));
  _decorateUnits = ReadUnits<DecorateUnit>(answer.GetArray("decorates"));
  const WireArray& sub_homes = answer.GetArray("sub_homes");
  _subHomeUnits = std::vector<SubHomeUnit>(sub_homes.begin(), sub_homes.end());

  SetActive(true);
  UI_Main::Inst().SetActive(false);
  ShowOwner(answer);
  ShowRoom(kMainHomeId);
  _friendItems->Close();

  _subHomeBtAm->SetText(std::to_string(_subHomeUnits.size()));
  // An owner without sub-homes starts with the panel shut, so the text for an empty list appears
  // only when the button opens it.
  _subHomeUnits.empty() ? _subHomePanel->SetActive(false) : ShowSubHomes();
  const auto chosen = std::ranges::find(_subHomeUnits, box_id, &SubHomeUnit::id);
  // The main room is already up, so an id that matches no sub-home simply leaves it there. A match
  // also shuts the panel that has just been opened.
  if (box_id != kMainHomeId && chosen != _subHomeUnits.end()) ShowSubHome(*chosen);
}

void UI_HomeViewer::Close() {
  SoundManager::Inst().PlaySound("s_put");
  DestroySelf();
}

void UI_HomeViewer::Update() {
  if (Engine::GetInput().KeyWentDown(Key::Q)) _scrollView->ResetPosition();
}

void UI_HomeViewer::ShowOwner(const WireObject& answer) {
  _head->SetSprite(HeadSprite(answer.GetInt("player_head")));
  _name->SetText(answer.GetText("player_name"));
  _tag->SetText(answer.GetText("player_tag"));
  _lv->SetText(Text(kLevelText) + std::to_string(answer.GetInt("player_lv")));
  _playerStatusTA->Restart();
  answer.GetBool("hasrg") ? runMassage->SetValue(answer.GetText("rg")) : runMassage->UnActive();
}

void UI_HomeViewer::SetStar(int n) {
  ShowStars(_stars, n);
}

// At the end of the owner panel's tween.
void UI_HomeViewer::ShowBoard() {
  runMassage->Show();
}

UI_HomeViewer::NubiList UI_HomeViewer::GetNubiUnitByBox(int id) const {
  return InHome(_nubiUnits, id);
}

DecorateList UI_HomeViewer::GetDecorateUnitByBox(int id) const {
  return InHome(_decorateUnits, id);
}

void UI_HomeViewer::ShowRoom(int id) {
  const bool is_main = id == kMainHomeId;
  _playerStatus->SetActive(is_main);
  _mainHomeBG->SetActive(is_main);
  _subHomeInfo->SetActive(!is_main);
  _subHomeBG->SetActive(!is_main);
  runMassage->Hide();
  // The object that it follows is about to show another creature.
  UI_Common::Inst().nubiNameHint->Hide();

  // A sub-home is narrower.
  _mainHomeBG->Parent()->SetSize((is_main ? _mainHomeBG : _subHomeBG)->Size());
  // Comes after the resize, so that the view starts from the new room's size rather than the old
  // one's.
  _scrollView->ResetPosition();
  CommonFunction::FillRows(_zovevuvas, _nubiPool, GetNubiUnitByBox(id), &HviewNubi::Init);
  CommonFunction::FillRows(_decorates, _decoratePool, GetDecorateUnitByBox(id),
                           &HviewDecorate::Init);
}

void UI_HomeViewer::ShowSubHome(const SubHomeUnit& unit) {
  _subHomePanel->SetActive(false);
  ShowRoom(unit.id);
  // The sub-homes share this one background and info panel, so each visit has to fill them anew.
  _subHomeBG->At<Texture>("background").Load(unit.GetTexturePath());
  _subHomeInfo->At<Sprite>("Head").SetSprite(unit.GetHeadSprite());
  _subHomeInfo->At<Label>("Name").SetText(unit.GetName());
  _subHomeInfoTA->Restart();
  SoundManager::Inst().PlaySound("close");
}

void UI_HomeViewer::BackToMain() {
  ShowRoom(kMainHomeId);
  SoundManager::Inst().PlaySound("close");
}

void UI_HomeViewer::ShowSubHomes() {
  SoundManager::Inst().PlaySound("kapi_01");
  _subHomePanel->SetActive(true);
  CommonFunction::FillRows(_subHomeItems, _subHomeGrid, _subHomeUnits,
                           &HomeViewerSubHomeItem::Init);
  _subHomeGrid->Reposition();
  _subHomeNoItem->SetString(kNoSubHomesText);
  _subHomeNoItem->SetActive(_subHomeUnits.empty());
}

void UI_HomeViewer::ClickSubHomeBt(Node& bt) {
  TransformUtil::PlayerTweenScale(bt);
  _subHomePanel->IsActive() ? _subHomePanel->SetActive(false) : ShowSubHomes();
}

void UI_HomeViewer::ClickSubHomePanel() {
  HomeViewerSubHomeItem* row = FirstHit(_subHomeItems, Axis::Both, kSubHomeReach);
  if (!row) return;
  TransformUtil::PlayerTweenScale(row);
  ShowSubHome(row->subHomeUnit);
}

void UI_HomeViewer::ClickPanel() {
  if (HviewNubi* creature = FirstHit(_zovevuvas, Axis::Both, kCreatureReach)) {
    TransformUtil::PlayerTweenScale(creature);
    creature->CheckAni();
  }
  _playerStatusTA->Restart();
  _subHomeInfoTA->Restart();
  // Hidden until the owner panel's restarted tween ends and ShowBoard brings it back.
  runMassage->Hide();
}

bool UI_HomeViewer::CheckCleanPass() const {
  // True as soon as one creature is not fully clean. With no creatures all_of holds, so the answer
  // is false: there is nothing to wash.
  return !std::ranges::all_of(_nubiUnits, &NubiUnit::IsFullyClean);
}

// Creatures missing from the map keep their old value. The records are written first, so views
// that share them already hold the new cleanliness when CheckFly runs.
void UI_HomeViewer::UpdateNubiCleans(const std::map<int, int>& cleanliness) {
  for (const auto& unit : _nubiUnits) {
    if (cleanliness.contains(unit->udid)) unit->cur_clean = cleanliness.at(unit->udid);
  }
  int voices = 0;
  for (HviewNubi* creature : _zovevuvas) {
    if (!creature->IsActive()) continue;
    // The effect plays on each active view of the room on show, whether or not its creature is in
    // the map.
    ParticleManager::Inst().LoadParticle(ParticleId::kWash, creature->WorldPosition());
    creature->CheckFly();
    // The count is compared before it goes up, so 0 to 9 play a sound and the eleventh creature
    // onward is washed in silence.
    if (voices++ < kMaxVoices) HviewNubi::PlayFeedSound();
  }
}

}  // namespace zv
