#pragma once

#include "world/decorations/draggable_decorate.h"

namespace zv {

// A decoration on the home screen. It can also be tapped, and dropped on the sub-home panel.
class DecorateItem : public DraggableDecorate {
 public:
  // A tap: does what the item is there for.
  void CheckClick();

 private:
  TrashButton& Trash() const override;
  void Xnormalized() override;
  void ShowDropTargets(bool show) override;
  void HighlightDropTargets() override;
  void DropOnTargets() override;
  void OnHitFly() override;

  float fly_check_time = 0;
};

}  // namespace zv
