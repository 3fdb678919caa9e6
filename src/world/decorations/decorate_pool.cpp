/*
 * Keeps the home screen's decoration objects in step with the player's records, and passes presses
 * and taps to the one that is hit. An object's active flag says whether it is in use: removing
 * hides it, and adding takes a hidden one. Other screens report their changes through Follow and
 * Discard, so the home is right when it is seen again. Lookups go by the record's id, because
 * objects are reused.
 */
#include "world/decorations/decorate_pool.h"

#include "data/rows/codes.h"
#include "frame/common_function.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/home_focus.h"
#include "platform/input/input.h"
#include "platform/templates/schema.h"
#include "screens/home/main/home_room.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/goals/ui_achive.h"
#include "world/records/achive_unit.h"
#include "world/records/decorate_unit.h"
#include "world/sub_home_panel/sub_home_handler.h"

namespace zv {
namespace {

constexpr float kUploadInterval = 0.1f;

}  // namespace

ZV_COMPONENT(DecoratePool) {
  ZV_LINKS(_items, _deleteBt);
}

void DecoratePool::LoadDecorates() {
  // The first item supplies the parent for the rows, so the list must hold at least one.
  CommonFunction::FillRows(_items, _items[0]->GetNode().Parent(),
                           GameMain::Inst().GetDecorateByBoxID(GameMain::GetMainBoxId()),
                           &DecorateItem::Init);
}

void DecoratePool::AddDecorates(std::shared_ptr<DecorateUnit> unit) {
  DecorateItem& item = TakeFree();
  item.Init(std::move(unit));
  // Comes after Init, which puts the object at the place in its record. The record keeps its old
  // coordinates.
  item.GetNode().SetWorldPosition(UI_Main::Inst().WorldPosition());
}

void DecoratePool::RemoveDecorate(int id) {
  if (DecorateItem* item = FindShown(id)) item->SetActive(false);
}

void DecoratePool::HideAll() {
  for (DecorateItem* item : _items) item->SetActive(false);
}

void DecoratePool::Follow(const std::shared_ptr<DecorateUnit>& unit) {
  // A record that left this home is hidden, one already shown is drawn again at its stored place,
  // and one not yet shown gets an object in the middle of the screen.
  if (unit->pocket_index != GameMain::GetMainBoxId()) {
    RemoveDecorate(unit->id);
  } else if (DecorateItem* item = FindShown(unit->id)) {
    item->Init(unit);
  } else {
    AddDecorates(unit);
  }
}

void DecoratePool::Discard(int id) {
  GameMain::Inst().DeleteDecorate(id);
  // Counted before the achievements are checked, so that this deletion is included.
  ++GameMain::achiveUnit().decorate_delete;
  UI_Achive::CheckAchives(Measure::kDecorationsDeleted);
  UI_Main::Inst()._decoratePool->RemoveDecorate(id);
}

void DecoratePool::CheckClickEvent(Vec2 position) {
  if (DecorateItem* item = FirstHit(_items, position, Axis::Both, kTouchDistance))
    item->CheckClick();
}

void DecoratePool::ResetDecoratePosition() {
  int count = 0;
  for (DecorateItem* item : _items) {
    if (!item->IsActive()) continue;
    item->GetNode().SetWorldPosition(UI_Main::Inst().room->RandomPosition());
    // Requests are spaced out: three shown items send theirs after 0, 0.1 and 0.2 seconds. Hidden
    // items take no turn.
    item->WaitUpdatePositionToServer(kUploadInterval * count++);
  }
}

void DecoratePool::ResetDecoratePosition(int id) {
  if (DecorateItem* item = FindShown(id)) item->GetNode().SetLocalPosition({});
}

void DecoratePool::Update() {
  if (!Engine::GetInput().PointerWentDown() || !HomeFocus::IsFocus()) return;
  const UI_Main& home = UI_Main::Inst();
  // A press counts only if the room itself has it and the sub-home panel is not in use.
  if (!home.room->HasPress() || home.subHomeHandler->IsFocus()) return;
  if (!DraggableDecorate::MayBeDragged()) return;
  // Only the first item hit starts a hold, even where several overlap.
  if (DecorateItem* item = FirstHit(_items, Axis::Both, kTouchDistance)) item->BeginHold();
}

DecorateItem& DecoratePool::TakeFree() {
  return CommonFunction::TakeHidden(_items, _items[0]->GetNode().Parent());
}

// By its own flag, since the home may be hidden behind the screen that asks.
DecorateItem* DecoratePool::FindShown(int id) const {
  for (DecorateItem* item : _items) {
    // The flag is tested first, because an object that was never used has no record to read.
    if (item->IsActive() && item->dUnit->id == id) return item;
  }
  return nullptr;
}

}  // namespace zv
