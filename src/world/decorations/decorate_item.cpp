/*
 * Supplies what a decoration needs on the home screen: its horizontal bounds, the trash button and
 * the sub-home panel as a second drop target. The drag itself runs in the base class, which calls
 * these overrides as it starts, moves and ends. A tap runs the item's action, and a dragged fly
 * swatter clears flies from creatures within its reach.
 */
#include "world/decorations/decorate_item.h"

#include "frame/hit_test.h"
#include "frame/home_focus.h"
#include "frame/sound_manager.h"
#include "platform/templates/schema.h"
#include "screens/home/main/ui_main.h"
#include "world/creatures/zovevuva_inst.h"
#include "world/decorations/decorate_actions.h"
#include "world/decorations/decorate_pool.h"
#include "world/effects/particle_manager.h"
#include "world/records/decorate_unit.h"
#include "world/sub_home_panel/sub_home_handler.h"

namespace zv {
namespace {

constexpr float kSwatSeconds = 0.2f;
constexpr float kSwatReach = 0.3f;

}  // namespace

ZV_COMPONENT(DecorateItem) {
  schema.Extends<DecorateView>();
}

void DecorateItem::CheckClick() {
  if (!HomeFocus::IsFocus()) return;
  UI_Main& home = UI_Main::Inst();
  // While the menu panel is open, a tap goes to the menu button's handler and the item's own
  // action does not run.
  if (home.IsMenuPanelOpen()) return home.ClickMenuBt(nullptr);
  // For decorations, StackAmount holds the action number.
  RunDecorationAction(dUnit->GetData().StackAmount);
}

TrashButton& DecorateItem::Trash() const {
  return *UI_Main::Inst()._decoratePool->_deleteBt;
}

// Its height is left free, so that things can hang on the wall.
void DecorateItem::Xnormalized() {
  ClampX(GetNode(), UI_Main::Inst().GetP1(), UI_Main::Inst().GetP2());
}

void DecorateItem::ShowDropTargets(bool show) {
  // Nothing to do at the start, since the panel is told of the drag on each carried frame.
  if (!show) UI_Main::Inst().subHomeHandler->EndDrag();
}

void DecorateItem::HighlightDropTargets() {
  UI_Main::Inst().subHomeHandler->CheckDecorateDraging(*this);
}

void DecorateItem::DropOnTargets() {
  UI_Main::Inst().subHomeHandler->CheckDecorateOnRelease(*this);
}

// Only for show: the creature stays dirty, and its flies come back.
void DecorateItem::OnHitFly() {
  // Adds up only while the swatter is carried. At 60 frames a second, about every thirteenth call
  // looks for flies.
  fly_check_time += Engine::DeltaTime();
  if (fly_check_time <= kSwatSeconds) return;
  fly_check_time = 0;

  const auto in_reach = HitAt(WorldPosition(), Axis::Both, kSwatReach, AnyItem{});
  for (ZovevuvaInst* creature : UI_Main::Inst()._zovevuvas()) {
    // Creatures whose flies are already hidden are skipped, so the effect and the sound do not
    // repeat over them.
    if (!in_reach(creature) || !creature->ShowsFlies()) continue;
    ParticleManager::Inst().LoadParticle(ParticleId::kSwat, creature->WorldPosition());
    creature->HideFlies();
    SoundManager::Inst().PlaySound("S_002");
  }
}

}  // namespace zv
