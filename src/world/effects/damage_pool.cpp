/*
 * Shows floating texts from a reused set: a hidden one is taken, placed and filled, and its three
 * tweens start together from the beginning. Hide is a handler for the template and makes the text
 * free again.
 */
#include "world/effects/damage_pool.h"

#include "frame/common_function.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/tween.h"

namespace zv {

ZV_COMPONENT(DamageInst) {
  ZV_LINKS(_text, _ts, _ta, _tp);
  ZV_HANDLERS(Hide);
}

ZV_COMPONENT(DamagePool) {
  ZV_LINKS(_items);
}

void DamageInst::Show(std::string_view text, Vec2 position) {
  SetActive(true);
  GetNode().SetWorldPosition(position);
  _text->SetText(text);
  for (Tween* tween : {_tp, _ts, _ta}) tween->Restart();
}

void DamagePool::ShowOne(std::string_view text, Vec2 position) {
  CommonFunction::TakeHidden(_items, this).Show(text, position);
}

}  // namespace zv
