/*
 * Draws one book cell as either a species or a decoration. Both Init overloads go through ShowAs,
 * which records the row and switches on the widgets for that kind, and then set the picture, black
 * until collected.
 */
#include "screens/creatures/book/nubi_ilast_item.h"

#include "data/rows/item_data.h"
#include "data/rows/npc_data.h"
#include "frame/game_main.h"
#include "frame/stars.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/sprite.h"
#include "world/creatures/sprite_animated.h"

namespace zv {

ZV_COMPONENT(NubiIlastItem) {
  ZV_LINKS(anim, _pic, _decorate, _starGrid, _stars);
}

void NubiIlastItem::Init(const NpcData& species) {
  ShowAs(&species, nullptr);
  const bool collected = GameMain::Inst().IsZoveVuvaInRecord(species.ID);
  _pic->SetSprite(species.Art2D);
  _pic->SetColor(collected ? kWhite : kBlack);
  ShowStars(_stars, species.Rare);
  if (collected) GameMain::Inst().AddLocalNubiRecord(species.ID);
}

void NubiIlastItem::Init(const ItemData& item, bool collected) {
  ShowAs(nullptr, &item);
  _decorate->SetSprite(item.Art2D);
  _decorate->SetColor(collected ? kWhite : kBlack);
}

Color NubiIlastItem::DecorationTint() const {
  return _decorate->GetColor();
}

void NubiIlastItem::ShowAs(const NpcData* species, const ItemData* item) {
  pdata = species;
  idata = item;
  // isEmpty reads the two pointers, so they must be set first; with both null the cell is hidden.
  SetActive(!isEmpty());
  anim->Stop();
  _pic->SetActive(species != nullptr);
  _decorate->SetActive(item != nullptr);
  _starGrid->SetActive(species != nullptr);
}

}  // namespace zv
