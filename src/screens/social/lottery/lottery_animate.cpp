/*
 * Loads the pictures of the machine and its stick, and turns `pro` into a pose on each update
 * until Skip takes over.
 */
#include "screens/social/lottery/lottery_animate.h"

#include <algorithm>

#include "platform/templates/schema.h"
#include "platform/widgets/animator.h"
#include "platform/widgets/texture.h"
#include "screens/social/lottery/prizes.h"
#include "screens/social/lottery/ui_lottery_ani.h"

namespace zv {
namespace {

std::string MaterialPath(std::string_view name) {
  return std::string("Lottery/Material/").append(name);
}

}  // namespace

ZV_COMPONENT(LotteryAnimate) {
  ZV_LINKS(anim, _base, _stick, _price);
  ZV_PROPERTIES(tug);
}

void LotteryAnimate::SetBaseAndStick(int id) {
  _base->Load(MaterialPath(StyledName("base", id)));
  _stick->Load(MaterialPath(StyledName("stick", id)));
}

void LotteryAnimate::SetPriceTag(int index) {
  const std::string_view tag = StickerOf(index, UI_LotteryAni::sticker_str);
  _price->SetActive(!tag.empty());
  if (!tag.empty()) _price->Load(MaterialPath(tag));
}

void LotteryAnimate::Skip() {
  // With updates left on, the next one would fade back to "Play" and move the machine away again.
  SetEnabled(false);
  anim->GetNode().SetLocalPosition({});
  anim->CrossFade("Skip", fade, 0);
}

void LotteryAnimate::Update() {
  anim->CrossFade("Play", fade, pro);
  // Up to 1 the machine stays in place. Beyond that only the excess counts: 1.4 puts it at 0.4 *
  // tug.
  anim->GetNode().SetLocalPosition({std::max(pro - 1, 0.f) * tug, 0});
}

}  // namespace zv
