/*
 * Draws a decoration from its record and converts between the record's whole hundredths and the
 * node's own units. Init shows the picture at the stored place, and StorePosition writes the
 * current place back.
 */
#include "world/decorations/decorate_view.h"

#include "platform/templates/schema.h"
#include "platform/widgets/sprite.h"
#include "world/records/decorate_unit.h"

namespace zv {
namespace {

constexpr int kUsualDepth = 2;
constexpr float kHundredths = 100;

}  // namespace

ZV_COMPONENT(DecorateView) {
  ZV_LINKS(_pic);
}

void DecorateView::Init(std::shared_ptr<DecorateUnit> unit) {
  dUnit = std::move(unit);
  SetActive(true);
  _pic->SetSprite(dUnit->GetData().Art2D);
  Place();
  Stand();
}

void DecorateView::Stand() {
  const ItemData& data = dUnit->GetData();
  // The item's Dmg serves as its depth and its Spd as its scale in hundredths: a Spd of 150 draws
  // it at 1.5. Zero stands for the usual depth of 2 and a scale of 1.
  GetNode().SetDepth(data.Dmg == 0 ? kUsualDepth : data.Dmg);
  GetNode().SetScale(data.Spd == 0 ? 1 : data.Spd / kHundredths);
}

void DecorateView::Place() {
  GetNode().SetLocalPosition(Vec2{dUnit->x, dUnit->y} / kHundredths);
}

void DecorateView::StorePosition() {
  const Vec2 position = GetNode().LocalPosition() * kHundredths;
  // The cast cuts toward zero, so 1.239 is stored as 123 and comes back as 1.23.
  dUnit->x = static_cast<int>(position.x);
  dUnit->y = static_cast<int>(position.y);
}

}  // namespace zv
