/*
 * Turns the time a cell is held into repeated calls: PressItem arms it, Update fills the ring for
 * 0.3 s and then calls onExcuteItem again and again, and ReleaseItem or a visible hint disarms it.
 */
#include "screens/home/care/hold_repeater.h"

#include "frame/overlay/ui_common.h"
#include "platform/templates/schema.h"
#include "platform/widgets/sprite.h"

namespace zv {
namespace {

constexpr float kFillSeconds = 0.3f;
constexpr float kRepeatSeconds = 0.1f;

}  // namespace

ZV_COMPONENT(HoldRepeater) {
  ZV_LINKS(_press_circle);
  ZV_HANDLERS(PressItem, ReleaseItem);
}

void HoldRepeater::PressItem() {
  if (!EnablePress || !onExcuteItem) return;
  IsPress = true;
  PressTimer = 0;
  _press_circle->SetFill(0);
  _press_circle->SetActive(true);
}

void HoldRepeater::ReleaseItem() {
  IsPress = false;
  _press_circle->SetActive(false);
}

void HoldRepeater::Update() {
  if (!IsPress) return;
  PressTimer += Engine::DeltaTime();
  if (PressTimer <= kFillSeconds) return _press_circle->SetFill(PressTimer / kFillSeconds);

  _press_circle->SetActive(false);
  Call_Delay_timer += Engine::DeltaTime();
  if (Call_Delay_timer <= kRepeatSeconds) return;
  // The remainder is dropped, so at 0.04 s a frame the action runs on each third frame, after 0.12
  // s.
  Call_Delay_timer = 0;
  // Every refusal shows the hint.
  if (UI_Common::Inst().IsCommonHintActive()) return ReleaseItem();
  onExcuteItem(GetNode());
}

}  // namespace zv
