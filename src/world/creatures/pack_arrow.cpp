/*
 * Follows a target each frame and puts an arrow at whichever of two markers lies on its side,
 * level with it. Show sets the target and Close clears it, which stops the updates.
 */
#include "world/creatures/pack_arrow.h"

#include "platform/templates/schema.h"
#include "platform/widgets/label.h"

namespace zv {
namespace {

constexpr int kBoxThisWayText = 233;
constexpr float kLabelDrop = 0.1f;
constexpr float kTurnedAround = 180;

}  // namespace

ZV_COMPONENT(PackArrow) {
  ZV_LINKS(_text, _arrow, _left, _right);
}

void PackArrow::Show(const Component& target) {
  _target = &target.GetNode();
  SetActive(true);
  _text->SetString(kBoxThisWayText);
  // Places the arrow at once, so it is not seen at its old spot.
  Update();
}

void PackArrow::Close() {
  _target = nullptr;
  SetActive(false);
}

void PackArrow::Update() {
  if (!_target) return;
  const Vec2 target = _target->WorldPosition();
  const float left = _left->WorldPosition().x;
  const float right = _right->WorldPosition().x;
  // With this node at 0 and markers at -3 and 3, a target at 5 puts the arrow at 3, and one at -5
  // puts it at -3, turned round.
  const bool to_the_right = target.x > WorldPosition().x;
  _arrow->SetWorldPosition({to_the_right ? right : left, target.y});
  _arrow->SetRotation(to_the_right ? 0 : kTurnedAround);
  _text->GetNode().SetWorldPosition({_text->WorldPosition().x, target.y - kLabelDrop});
  // Between the markers the arrow would point away from the box.
  GetNode().SetAlpha(target.x > left && target.x < right ? 0 : 1);
}

}  // namespace zv
