/*
 * Runs the view of one sub-home: it draws the room, fills it with the creatures and decorations
 * that belong to it, and turns touches into menus, details or holds. Show(unit) must come first,
 * since nearly everything else reads subHomeUnit. Creatures live in reusable slots, which are
 * emptied and filled again rather than tied to one creature. The home screen is hidden while this
 * one is up, and Close brings it back up to date before this screen destroys itself.
 */
#include "screens/home/sub_home/ui_sub_home.h"

#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture.h"
#include "platform/widgets/tween.h"
#include "screens/home/care/ui_nubi_event.h"
#include "screens/home/main/slide_switch.h"
#include "screens/home/main/ui_main.h"
#include "world/creatures/sub_home_nubi_inst.h"
#include "world/decorations/decorate_pool.h"
#include "world/decorations/sub_home_decorate_item.h"
#include "world/effects/emoji_pool.h"
#include "world/records/nubi_manager.h"
#include "world/records/sub_home_unit.h"
#include "world/room/scatter.h"
#include "world/sub_home_panel/sub_home_handler.h"

namespace zv {
namespace {

constexpr int kCreaturesText = 325;
constexpr int kDecorationsText = 326;

// How far from the middle of the room a creature without a place may land.
constexpr Vec2 kScatter{1.7f, 0.7f};
// Taller than the screen, so that only the frame's sides are seen.
constexpr float kOutlineHeight = 2076;
constexpr float kOutlineSeconds = 0.5f;

// Builds a counter such as the text followed by "x12" for a count of 12.
std::string CountText(int text_id, std::size_t count) {
  return Text(text_id) + "x" + std::to_string(count);
}

// FindInst may give null, so nothing happens when there is no menu.
void HideMenu() {
  if (UI_NubiEvent* menu = UI_NubiEvent::FindInst()) menu->Hide();
}

// Brings back the effects of the main home's room. When the main box id matches no sub-home, there
// is nothing to load, and the sub-home's effects are removed instead.
void RestoreWeather() {
  GameMain& game = GameMain::Inst();
  const auto main_home = game.GetSubHome(GameMain::GetMainBoxId());
  main_home ? game.LoadBGFX(main_home->GetData()) : game.DestroyBGFX();
}

}  // namespace

ZV_COMPONENT(UI_SubHome) {
  ZV_LINKS(_scrollView, _background, _outline, _p1, _p2, emojiPool);
  ZV_LINKS(_nubiPool, _nubiInst, _decoratePool, _decorateItems);
  ZV_LINKS(_decorateDeleteBt, _decorateDeleteLockBt, _backToMainBt);
  ZV_LINKS(_homeStatus, _statusTA, _head, _name, _nubiCount, _decorateCount, _mainHomeBt);
  ZV_LINKS(_SlideSwitch, _nubiDetail, _nubiDetailPic, _nubiDetailName, _nubiDetailFeed);
  ZV_LINKS(_nubiDetailClean, _nubiDetailFeedValue, _nubiDetailCleanValue);
  ZV_HANDLERS(Close, ClickPanel, PressPanel, ClickChangeName, ClickChangePic, ClickEnableSlide);
  ZV_HANDLERS(ClickDelete, ClickPivot, ClickMassage, SetAsMainHome, ClickQuickNubi);
}

void UI_SubHome::Wake() {
  ActiveDeleteBt(false);
  ActiveBackToMainBt(false);
  emojiPool->Wake();
}

// The unit is stored before anything is drawn, because the helpers below take no argument and read
// subHomeUnit. The inner Show() is the plain one of the base class, not a call to itself.
void UI_SubHome::Show(std::shared_ptr<SubHomeUnit> unit) {
  subHomeUnit = std::move(unit);
  UI_Main::Inst().SetActive(false);
  Show();
  // Puts the panel in its starting state, with the room's status visible and the creature's values
  // hidden.
  CloseNubiDetail();
  _statusTA->Restart();
  ShowSlideMode(*_SlideSwitch, GameMain::saveData().slide_mode);

  GameMain::Inst().LoadBGFX(subHomeUnit->GetData());
  _background->Load(subHomeUnit->GetTexturePath());
  ShowIdentity();
  RefreshInfo();
  CommonFunction::FillRows(_decorateItems, _decoratePool,
                           GameMain::Inst().GetDecorateByBoxID(subHomeUnit->id),
                           &SubHomeDecorateItem::Init);
  PutCreatures();
  // Starts the short period in which Update sets the outline's height.
  adjust_out_time = 0;
}

// The main home is checked and the home screen refreshed while subHomeUnit is still needed, so
// DestroySelf comes after both. RestoreWeather can follow it, as it works from GameMain alone.
void UI_SubHome::Close() {
  HideMenu();
  UI_Main& home = UI_Main::Inst();
  home.SetActive(true);
  // The home screen shows the same room then, and must follow what was done here.
  if (IsMainHome()) {
    home.InitZoveVuva();
    home._decoratePool->LoadDecorates();
  }
  home.subHomeHandler->Refresh();
  DestroySelf();
  RestoreWeather();
}

// Both numbers are counted afresh from the records, so this can be called after any change without
// keeping a tally.
void UI_SubHome::RefreshInfo() {
  _nubiCount->SetText(CountText(kCreaturesText, subHomeUnit->CreatureCount()));
  _decorateCount->SetText(
      CountText(kDecorationsText, GameMain::Inst().GetDecorateByBoxID(subHomeUnit->id).size()));
}

SubHomeNubiInst* UI_SubHome::Find(int udid) const {
  const auto found =
      std::ranges::find_if(_nubiInst, [udid](const auto* slot) { return slot->Shows(udid); });
  return found == _nubiInst.end() ? nullptr : *found;
}

// A creature that is not in this room is passed over silently, so callers need not check first.
void UI_SubHome::CheckFly(int udid) {
  if (SubHomeNubiInst* creature = Find(udid)) creature->CheckFly();
}

void UI_SubHome::CheckEmoji(int udid) {
  if (SubHomeNubiInst* creature = Find(udid)) creature->CheckEmoji();
}

// Ignores a creature that belongs to another box or already has a slot, so a repeated call cannot
// show it twice. The new one has no place here yet and is scattered.
void UI_SubHome::AddNubiByQNH(std::shared_ptr<NubiUnit> unit) {
  if (unit->pocket_index != subHomeUnit->id || Find(unit->udid)) return;
  SubHomeNubiInst& creature = GetActiveOne();
  creature.Init(std::move(unit));
  Scatter(creature);
  creature.CheckEmoji();
  RefreshInfo();
}

void UI_SubHome::ShowNubiDetail(const NubiUnit& unit) {
  _homeStatus->SetActive(false);
  _nubiDetail->SetActive(true);
  _nubiDetailPic->SetSprite(unit.GetNpcData().Art2D);
  _nubiDetailName->SetText(unit.GetName());
  _nubiDetailFeed->SetValue(unit.FeedRatio());
  _nubiDetailFeedValue->SetText(unit.FeedText());
  _nubiDetailClean->SetValue(unit.CleanRatio());
  _nubiDetailCleanValue->SetText(unit.CleanText());
}

void UI_SubHome::CloseNubiDetail() {
  _homeStatus->SetActive(true);
  _nubiDetail->SetActive(false);
}

// The screen is only deactivated, not closed: its unit and filled slots are still there when the
// card closes.
void UI_SubHome::MakeWayForNameCard() {
  HideMenu();
  SetActive(false);
  UI_Main::Inst().SetActive(true);
}

void UI_SubHome::OnBackFromNameCard() {
  UI_Main::Inst().SetActive(false);
  Show();
  // A creature may have left the player's records while the card was open. Its slot is emptied
  // here, while the others stay where they stood.
  for (SubHomeNubiInst* creature : _nubiInst) {
    if (!creature->IsEmpty() && !NubiManager::GetNubi(creature->pUnit->udid)) creature->SetEmpty();
  }
  // The values shown may be those of a creature that is now gone, so the panel falls back to the
  // room's status.
  CloseNubiDetail();
  RefreshInfo();
}

void UI_SubHome::ActiveDeleteBt(bool show) {
  _decorateDeleteBt->Show(show);
}

void UI_SubHome::ActiveBackToMainBt(bool show) {
  _backToMainBt->Show(show);
}

void UI_SubHome::SetGarbageScale(float scale) {
  _decorateDeleteBt->SetPicScale(scale);
}

void UI_SubHome::SetBackToMainBtScale(float scale) {
  _backToMainBt->SetPicScale(scale);
}

void UI_SubHome::Update() {
  adjust_out_time += Engine::DeltaTime();
  // The height is set again on each frame of the first half second, not just once; the width is
  // left as it is. At 0.3 seconds it is still set, at 0.5 no longer.
  if (adjust_out_time < kOutlineSeconds) _outline->SetSize({_outline->Size().x, kOutlineHeight});
}

bool UI_SubHome::IsMainHome() const {
  return subHomeUnit->id == GameMain::GetMainBoxId();
}

void UI_SubHome::ShowIdentity() {
  _head->SetSprite(subHomeUnit->GetHeadSprite());
  _name->SetText(subHomeUnit->GetName());
  _mainHomeBt->SetActive(IsMainHome());
}

// All slots are emptied before any is taken, so creatures from an earlier filling do not remain
// beside the new ones.
void UI_SubHome::PutCreatures() {
  for (SubHomeNubiInst* slot : _nubiInst) slot->SetEmpty();
  for (auto& unit : NubiManager::GetZoveVuvaByBox(subHomeUnit->id)) {
    SubHomeNubiInst& creature = GetActiveOne();
    // Init comes before the question about the place, since the answer depends on the creature now
    // in the slot.
    creature.Init(std::move(unit));
    creature.KeepsItsPlace() ? creature.GoToSavedPosition() : Scatter(creature);
    creature.CheckEmoji();
  }
}

SubHomeNubiInst& UI_SubHome::GetActiveOne() {
  return CommonFunction::TakeHidden(_nubiInst, _nubiPool);
}

void UI_SubHome::Scatter(SubHomeNubiInst& creature) {
  creature.GetNode().SetWorldPosition(ScatterAround(_background->GetNode(), kScatter));
  creature.Xnormalized();
}

// A tap that hits a creature opens its menu and its values together; a tap on bare room closes
// both. While something is being carried, taps are ignored.
void UI_SubHome::ClickPanel() {
  if (Carry::IsAnyActive()) return;
  _statusTA->Restart();
  SubHomeNubiInst* creature = FirstHit(_nubiInst, Axis::Both, kTouchDistance);
  if (!creature) {
    HideMenu();
    return CloseNubiDetail();
  }
  UI_NubiEvent::Inst().Show(creature->pUnit, *creature);
  ShowNubiDetail(*creature->pUnit);
}

// There is one ring, so a decoration takes the press from a creature.
void UI_SubHome::PressPanel() {
  if (auto* creature = FirstHit(_nubiInst, Axis::Both, kTouchDistance)) creature->BeginHold();
  // Must stay after the creature's hold, as the later of the two is the one that keeps the ring.
  if (auto* item = FirstHit(_decorateItems, Axis::Both, kTouchDistance)) item->BeginHold();
}

}  // namespace zv
