/*
 * Fills a bag cell from an item stack and shares ownership of it, so that RefreshAm can later
 * redraw just the amount.
 */
#include "screens/creatures/items/item_slot.h"

#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "world/records/item_unit.h"
#include "world/rules/currencies.h"

namespace zv {

ZV_COMPONENT(ItemSlot) {
  ZV_LINKS(_pic, _am, _name);
}

void ItemSlot::Init(std::shared_ptr<ItemUnit> stack) {
  iUnit = std::move(stack);
  const ItemData& idata = iUnit->GetData();
  _pic->SetSprite(idata.Art2D);
  _name->SetText(idata.GetName());
  RefreshAm();
  SetActive(true);
}

void ItemSlot::RefreshAm() {
  // A cell that was not yet filled has no stack, and refreshing it does nothing.
  if (iUnit) _am->SetText(AmountText(iUnit->amount));
}

}  // namespace zv
