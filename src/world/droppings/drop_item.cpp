#include "world/droppings/drop_item.h"

#include <fmt/core.h>

#include "platform/templates/schema.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"

namespace zv {
namespace {

// A dropping looks like the currency that it becomes.
constexpr int kIconBeforeFirst = 34;

}  // namespace

ZV_COMPONENT(DropItem) {
  ZV_LINKS(_pic, _ts);
}

void DropItem::Show(PooType kind) {
  // It may have been swept up halfway through its pop.
  _ts->Stop();
  GetNode().SetScale(1);
  SetType(kind);
  SetActive(true);
}

void DropItem::SetType(PooType kind) {
  poo_type = kind;
  _pic->SetSprite(GetPooSprite(kind));
}

std::string DropItem::GetPooSprite(PooType kind) {
  return fmt::format("i_{:03}", kIconBeforeFirst + static_cast<int>(kind));
}

void DropItem::PlayTs(float delay) {
  _ts->delay = delay;
  _ts->Restart();
}

}  // namespace zv
