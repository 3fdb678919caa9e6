#pragma once

#include "world/decorations/decorate_view.h"
#include "world/room/carry.h"

namespace zv {

class TrashButton;
class WireObject;

// A decoration of the player's own: a long press picks it up, and it is put down elsewhere or
// thrown away. A subclass for each kind of room says where it may stand and where else it can go.
class DraggableDecorate : public DecorateView {
 public:
  void Init(std::shared_ptr<DecorateUnit> unit) override;

  // For a press on it: starts the ring, which gives up if the press turns into a scroll.
  void BeginHold();
  // The ring has run out, and the drag begins if the slide mode allows it.
  void OnDragFinished();
  static bool MayBeDragged();

  void UpdatePositionToServer();
  // The record changes at once; only the request waits.
  void WaitUpdatePositionToServer(float seconds);

 protected:
  virtual TrashButton& Trash() const = 0;
  // Keeps it inside the room, after Init and after a drop.
  virtual void Xnormalized() = 0;
  // The room's other places to drop it: they appear, follow the drag, and take it or not.
  virtual void ShowDropTargets(bool show) = 0;
  virtual void HighlightDropTargets() = 0;
  virtual void DropOnTargets() = 0;
  // Each frame while the fly swatter is dragged.
  virtual void OnHitFly() {}
  // Runs on a destroyed object too.
  virtual void OnDeleted() {}

 private:
  using OnDragingEvent = void (DraggableDecorate::*)();

  void Update() override;
  void OnDisable() override;

  void WatchHold();
  void OnCarried();
  void Release();
  void EndDrag();
  void AskToDelete();
  void DeleteDecorate(const std::shared_ptr<DecorateUnit>& unit);
  void OnDeleteDecorateBack(const std::shared_ptr<DecorateUnit>& unit, const WireObject& answer);
  static void Upload(const DecorateUnit& unit);
  // The place on screen stands, whatever the server says.
  static void OnUpdatePosBack(const WireObject& /*answer*/) {}

  Carry carry_;
  OnDragingEvent onDragingEvent = nullptr;
};

}  // namespace zv
