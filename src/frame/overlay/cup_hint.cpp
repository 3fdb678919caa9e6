/*
 * Fills the cup notice and restarts both fades, so a second call during a notice begins it afresh.
 */
#include "frame/overlay/cup_hint.h"

#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"

namespace zv {

ZV_COMPONENT(CupHint) {
  ZV_LINKS(_out, _tweenalphaIn, _tweenalphaOut, _cup, _title);
  ZV_HANDLERS(Close);
}

void CupHint::Show(std::string_view text, int cup_id) {
  _out->SetAlpha(1);
  _tweenalphaIn->Restart();
  _tweenalphaOut->Restart();
  _title->SetText(text);
  // Cup 3 uses the sprite "achive_cup_3".
  _cup->SetSprite("achive_cup_" + std::to_string(cup_id));
  SetActive(true);
}

}  // namespace zv
