/*
 * Shows, hides and swells the targets of a decoration drag. Nothing is carried out here: the code
 * that runs the drag asks whether the pointer is near and acts on the answer.
 */
#include "world/decorations/drop_button.h"

#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "platform/templates/schema.h"
#include "world/room/carry.h"

namespace zv {
namespace {

constexpr float kHighlightScale = 1.3f;

}  // namespace

ZV_COMPONENT(DropButton) {
  ZV_LINKS(_pic);
}

ZV_COMPONENT(TrashButton) {
  schema.Extends<DropButton>();
  ZV_LINKS(_deleteBtDenied);
}

void DropButton::Show(bool show) {
  SetActive(show);
  // A drag can end while the picture is still swollen.
  SetPicScale(1);
}

bool DropButton::IsUnderPointer() const {
  return IsNear(WorldPosition(), PointerPosition(), Axis::Both, kTouchDistance);
}

void DropButton::Highlight() {
  SetPicScale(IsUnderPointer() ? kHighlightScale : 1);
}

bool TrashButton::IsLocked() {
  return !GameMain::saveData().delete_decorate_main;
}

void TrashButton::Show(bool show) {
  DropButton::Show(show);
  _deleteBtDenied->SetActive(IsLocked());
}

}  // namespace zv
