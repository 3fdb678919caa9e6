#include "frame/overlay/ui_circle_mask.h"

#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"

namespace zv {

ZV_COMPONENT(UI_CircleMask) {
  ZV_LINKS(_mask, _title);
  ZV_HANDLERS(ClickMask);
}

void UI_CircleMask::Show(Node& target) {
  Show(target.WorldPosition());
  _stickTarget = &target;
}

void UI_CircleMask::Show(Vec2 world_position) {
  Show();
  _stickTarget = nullptr;
  _mask->SetWorldPosition(world_position);
  SetTitle("");
}

void UI_CircleMask::SetTitle(std::string_view text) {
  _title->SetText(text);
}

void UI_CircleMask::Update() {
  if (_stickTarget) _mask->SetWorldPosition(_stickTarget->WorldPosition());
}

void UI_CircleMask::ClickMask() {
  Log::Info("--ClickMask--");
  // A copy, because a step of a tour hands over to the next while it runs.
  if (const OnMaskClick on_click = onMaskClick) on_click();
}

}  // namespace zv
