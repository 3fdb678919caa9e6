/*
 * Fills one row of the quick move with a creature's name and picture and those of the home it
 * lives in now, which is looked up by its pocket_index.
 */
#include "screens/creatures/quick_move/quick_nubi_item.h"

#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "world/records/nubi_unit.h"
#include "world/records/sub_home_unit.h"
#include "world/room/moving_house.h"

namespace zv {

ZV_COMPONENT(QuickNubiItem) {
  ZV_LINKS(_name, _pic, _boxName, _boxPic, _sel);
}

void QuickNubiItem::Init(std::shared_ptr<NubiUnit> unit) {
  pUnit = std::move(unit);
  SetActive(true);
  _name->SetText(pUnit->GetName());
  _pic->SetSprite(pUnit->GetNpcData().Art2D);
  const SubHomeUnit home = OwnHome(pUnit->pocket_index);
  _boxName->SetText(home.GetName());
  _boxPic->SetSprite(home.GetBackgroundSprite());
  // Rows are filled again for another home, and a mark left from the last creature would select
  // this one.
  SetSel(false);
}

}  // namespace zv
