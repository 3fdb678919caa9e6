#pragma once

#include "world/decorations/draggable_decorate.h"

namespace zv {

// A decoration on the sub-home screen. It can also be dropped on the button that sends it back.
class SubHomeDecorateItem : public DraggableDecorate {
 private:
  TrashButton& Trash() const override;
  void Xnormalized() override;
  void ShowDropTargets(bool show) override;
  void HighlightDropTargets() override;
  void DropOnTargets() override;
  void OnDeleted() override;
  void OnPutDecorate(const std::shared_ptr<DecorateUnit>& unit, const WireObject& answer);
};

}  // namespace zv
