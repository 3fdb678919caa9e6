/*
 * Runs the long press, the drag and the drop of a decoration, and the requests that follow.
 * BeginHold starts the ring and the frame step; OnDragFinished lifts the item, and Update carries
 * it until Release puts it down. Release saves the new place first and then offers the item to the
 * trash or to the room's other targets. Requests hold on to the record, since the object may show
 * another decoration before the answer comes.
 */
#include "world/decorations/draggable_decorate.h"

#include "data/rows/ids.h"
#include "frame/corutine_instance.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/circle_progress.h"
#include "frame/overlay/ui_common.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "world/decorations/decorate_pool.h"
#include "world/decorations/drop_button.h"
#include "world/records/decorate_unit.h"

namespace zv {
namespace {

constexpr int kHoldText = 193;
constexpr int kDeleteQuestion = 195;
constexpr int kDeletedText = 196;
constexpr int kTrashLockedText = 414;

constexpr float kHoldSeconds = 0.4f;
constexpr int kLiftedDepth = 1000;
constexpr float kLiftedScale = 1.08f;

}  // namespace

void DraggableDecorate::Init(std::shared_ptr<DecorateUnit> unit) {
  // A reused object may still be in a drag. That ends before the record is replaced, since EndDrag
  // restores the depth and scale from the old one.
  if (carry_.isDraging()) EndDrag();
  DecorateView::Init(std::move(unit));
  // Its place may stem from a wider room.
  Xnormalized();
  onDragingEvent = dUnit->item_id == ItemId::kFlySwatter ? &DraggableDecorate::OnHitFly : nullptr;
  // It has a frame step only from a press on it until the release.
  SetEnabled(false);
}

void DraggableDecorate::BeginHold() {
  UI_Common::Inst().circleProgress->Show(GetNode(), kHoldSeconds, Text(kHoldText),
                                         Weak(&DraggableDecorate::OnDragFinished));
  SetEnabled(true);
}

void DraggableDecorate::OnDragFinished() {
  // The mode is tested when the ring runs out as well as on the press, so a hold begun by other
  // callers obeys it too.
  if (!MayBeDragged()) return Log::Info("Dragging decorations is off");
  if (!carry_.Begin(GetNode())) return;
  // The hold may already have switched the frame step off, and the carry needs it.
  SetEnabled(true);
  GetNode().SetDepth(kLiftedDepth);
  // Relative to the item's own scale: 1.5 becomes 1.62. EndDrag goes back to the item's values
  // through Stand.
  GetNode().SetScale(GetNode().Scale() * kLiftedScale);
  Trash().Show(true);
  ShowDropTargets(true);
}

bool DraggableDecorate::MayBeDragged() {
  const int mode = GameMain::saveData().slide_mode;
  return mode == SlideMode::kBoth || mode == SlideMode::kDecorations;
}

void DraggableDecorate::UpdatePositionToServer() {
  StorePosition();
  Upload(*dUnit);
}

void DraggableDecorate::WaitUpdatePositionToServer(float seconds) {
  StorePosition();
  // The lambda shares the record, which therefore outlives this object. The request sends the
  // coordinates that the record has when the wait is over.
  CorutineInstance::TimeWaitEvent([unit = dUnit] { Upload(*unit); }, seconds);
}

void DraggableDecorate::Update() {
  if (!carry_.isDraging()) {
    WatchHold();
  } else if (carry_.Follow(GetNode())) {
    OnCarried();
  } else {
    Release();
  }
}

// A drag that is cut short, because a screen took the room's place, is undone.
void DraggableDecorate::OnDisable() {
  if (!carry_.isDraging() || GetNode().IsDestroyed()) return;
  EndDrag();
  // The record is written only on release, so it still has the place from before the drag.
  Place();
}

void DraggableDecorate::WatchHold() {
  const Input& input = Engine::GetInput();
  if (input.IsDragging()) UI_Common::Inst().circleProgress->Cancel();
  // The frame step ends itself as soon as the pointer is released or starts to scroll.
  SetEnabled(input.IsPointerHeld() && !input.IsDragging());
}

void DraggableDecorate::OnCarried() {
  Trash().Highlight();
  // The pointer names a virtual method, so the subclass's own OnHitFly runs.
  if (onDragingEvent) (this->*onDragingEvent)();
  HighlightDropTargets();
}

void DraggableDecorate::Release() {
  EndDrag();
  // Clamped before the upload, so that the record and the server get a place inside the room.
  Xnormalized();
  UpdatePositionToServer();
  // The new place is already saved, so an item that the player decides to keep stays where it was
  // dropped.
  if (Trash().IsUnderPointer()) {
    AskToDelete();
  } else {
    DropOnTargets();
  }
}

void DraggableDecorate::EndDrag() {
  // Has to come before the frame step is disabled: OnDisable takes a drag that is still on for one
  // cut short, and would put the item back.
  carry_.End();
  SetEnabled(false);
  Stand();
  Trash().Show(false);
  ShowDropTargets(false);
}

void DraggableDecorate::AskToDelete() {
  UI_Common& common = UI_Common::Inst();
  if (TrashButton::IsLocked()) return common.ShowSideHint(Text(kTrashLockedText));
  common.ShowConfirmWindow(Text(kDeleteQuestion), Weak(&DraggableDecorate::DeleteDecorate, dUnit));
}

void DraggableDecorate::DeleteDecorate(const std::shared_ptr<DecorateUnit>& unit) {
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::gachaRequest().SendDeleteDecorate(
      unit->id, Keep(&DraggableDecorate::OnDeleteDecorateBack, unit));
}

void DraggableDecorate::OnDeleteDecorateBack(const std::shared_ptr<DecorateUnit>& unit,
                                             const WireObject& answer) {
  // If the answer is not accepted, the record and the object stay as they are.
  if (!WireObjectUtil::Accept(answer)) return;
  UI_Common::Inst().ShowFloatHint(kDeletedText);
  DecoratePool::Discard(unit->id);
  // Discard hides the home screen's object. This one may belong to another room, and hides only if
  // it still shows the deleted record.
  if (Shows(*unit)) SetActive(false);
  OnDeleted();
}

void DraggableDecorate::Upload(const DecorateUnit& unit) {
  NetworkManager::gachaRequest().SendUpdateDecoratePosition(unit.id, unit.x, unit.y,
                                                            OnUpdatePosBack);
}

}  // namespace zv
