/*
 * Shows a name at a target node and moves it along in Update until the time is up or the target is
 * gone.
 */
#include "frame/overlay/nubi_name_hint.h"

#include "frame/display/step_timer.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"

namespace zv {
namespace {

constexpr float kShownSeconds = 4;

}  // namespace

ZV_COMPONENT(NubiNameHint) {
  ZV_LINKS(_item, _title, _taPic, _ta, _taTop);
}

void NubiNameHint::Show(std::string_view text, Node& target) {
  t = 0;
  _taTop->Restart();
  _taPic->SetAlpha(1);
  _title->SetText(text);
  _ta->Restart();
  SetActive(true);
  _target = &target;
  _item->SetWorldPosition(target.WorldPosition());
}

void NubiNameHint::Update() {
  // An empty target has to end the tag here, because the next line reads its position.
  if (StepIsDue(t, kShownSeconds) || !_target) return Hide();
  _item->SetWorldPosition(_target->WorldPosition());
}

}  // namespace zv
