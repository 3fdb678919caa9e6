/*
 * Shows a creature on the home screen either as itself or as a closed gift box, depending on the
 * record's box_id. Init picks the picture, CheckBox counts the taps, and the last tap runs
 * OpenBox, which clears the box id, presents the creature and calls Init again to swap the
 * pictures. A freshly opened creature stays scared for a while, which also changes how often the
 * shared dropping poll runs. One arrow serves all boxes and is handed on when its box is opened or
 * emptied.
 */
#include "world/creatures/zovevuva_inst.h"

#include <algorithm>

#include "data/data_table_manager.h"
#include "data/rows/item_data.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/get_item_hint.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "platform/base/random.h"
#include "platform/scene/task.h"
#include "platform/templates/schema.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"
#include "screens/home/main/dropping_poll.h"
#include "screens/home/main/home_creatures.h"
#include "screens/home/main/ui_main.h"
#include "world/creatures/pack_arrow.h"
#include "world/records/nubi_manager.h"
#include "world/records/nubi_record.h"
#include "world/records/nubi_unit.h"
#include "world/sub_home_panel/sub_home_handler.h"

namespace zv {
namespace {

constexpr int kNewSpeciesText = 173;
constexpr int kTapsToOpen = 6;
constexpr float kWobbleDegrees = 10;
constexpr float kScareSeconds = 60;

// The registry is filled only by the collection book, so the creatures already out of their boxes
// count too.
bool IsNewSpecies(const NubiUnit& opened) {
  if (GameMain::Inst().IsZoveVuvaInRecord(opened.data_id)) return false;
  // Of two boxed creatures of one species, the first to be opened is new. The second is not, since
  // the first then has box_id 0. The udid test keeps the opened one from matching itself.
  return std::ranges::none_of(NubiManager::GetAllNubis(), [&](const auto& other) {
    return other->udid != opened.udid && other->data_id == opened.data_id && other->box_id == 0;
  });
}

}  // namespace

ZV_COMPONENT(ZovevuvaInst) {
  schema.Extends<RoomCreature>();
  ZV_LINKS(_box, _tr);
}

void ZovevuvaInst::Init(std::shared_ptr<NubiUnit> unit) {
  UI_Main& home = UI_Main::Inst();
  // Checked before the unit is moved into the base call. The effect is requested once and kept
  // when this object is reused.
  if (unit->HasFlies() && !_flyEff) _flyEff = &home.GetFlyEffect(GetNode());
  RoomCreature::Init(std::move(unit));
  _pic->SetActive(!IsInBox());
  _box->SetActive(IsInBox());
  if (!IsInBox()) return;
  _box->SetSprite(DataTableManager::GetItemData(pUnit->box_id).Art2D);
  // A reused object must not inherit taps from an earlier box.
  box_counter = 0;
  home._arrow->Show(*this);
}

void ZovevuvaInst::SetEmpty() {
  // Emptied first, so that this object no longer counts as boxed when the arrow looks for the next
  // one.
  RoomCreature::SetEmpty();
  PassOnArrow();
}

void ZovevuvaInst::Xnormalized() {
  ClampX(GetNode(), UI_Main::Inst().GetP1(), UI_Main::Inst().GetP2());
}

bool ZovevuvaInst::IsInBox() const {
  return pUnit && pUnit->box_id != 0;
}

void ZovevuvaInst::CheckBox() {
  // Each tap starts the wobble from a random side, with even odds.
  _tr->from = Engine::GetRandom().Range(0, 100) < 50 ? kWobbleDegrees : -kWobbleDegrees;
  _tr->Restart();
  // Taps 1 to 5 only make the sound; the sixth opens the box.
  if (++box_counter < kTapsToOpen) return SoundManager::Inst().PlaySound("s_keep");
  OpenBox();
}

EmojiPool& ZovevuvaInst::Bubbles() const {
  return *UI_Main::Inst().emojiPool;
}

void ZovevuvaInst::OnCarried() {
  UI_Main::Inst().subHomeHandler->CheckDraging(*this);
}

void ZovevuvaInst::OnDropped() {
  UI_Main::Inst().subHomeHandler->CheckNubiOnRelease(*this);
}

// The server knows nothing of boxes.
void ZovevuvaInst::OpenBox() {
  // Init below reads the box id to decide what to show, so it has to be zero by then.
  pUnit->PutInBox(0);
  PresentCreature();
  Init(pUnit);
  SoundManager::Inst().PlaySound("nubi_04");
  SoundManager::Inst().PlaySound("s_clear");
  PassOnArrow();

  UI_Main::Inst().droppingPoll->check_poo_timeout = DroppingPoll::kScaredSeconds;
  BindEmoji("emoji_scary");
  scary_time = 0;
  // If a scare is still running on this object, resetting scary_time gives its task a fresh
  // minute, and no second task is started.
  if (!std::exchange(isScaring, true)) StartTask(StayScared());
  openBoxEvent.Run();
}

void ZovevuvaInst::PassOnArrow() {
  PackArrow& arrow = *UI_Main::Inst()._arrow;
  // An arrow that points at another box stays where it is.
  if (!arrow.PointsAt(*this)) return;
  arrow.Close();
  // With no box left, the arrow stays closed.
  if (ZovevuvaInst* other = UI_Main::Inst().creatures->FirstInBox()) arrow.Show(*other);
}

void ZovevuvaInst::PresentCreature() const {
  GetItemHint& popup = *UI_Common::Inst().getItemHint;
  popup.Show(*pUnit);
  popup.ShowCloseBt();
  // The popup appears for every opened creature; the extra message and the registry entry are for
  // new species.
  if (!IsNewSpecies(*pUnit)) return;
  popup.ShowMsg(Text(kNewSpeciesText));
  GameMain::Inst().AddRecord(NubiRecord(pUnit->data_id));
}

// A task, so that the fast poll also ends when the creature has left the room meanwhile.
Task ZovevuvaInst::StayScared() {
  while (scary_time <= kScareSeconds) {
    co_await NextFrame{};
    scary_time += Engine::DeltaTime();
  }
  isScaring = false;
  // The scared bubble has to go first, because CheckEmoji shows the hungry one only when no other
  // is bound.
  ReleaseCurrentEmoji();
  CheckEmoji();
  UI_Main::Inst().droppingPoll->check_poo_timeout = DroppingPoll::kUsualSeconds;
}

}  // namespace zv
