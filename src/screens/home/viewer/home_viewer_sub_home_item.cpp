/*
 * Fills one row of the sub-home list from a record, with a count of the creatures there, and keeps
 * a copy that the viewer reads when the row is tapped.
 */
#include "screens/home/viewer/home_viewer_sub_home_item.h"

#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/home/viewer/ui_home_viewer.h"

namespace zv {

ZV_COMPONENT(HomeViewerSubHomeItem) {
  ZV_LINKS(_head, _pic, _name, _am);
}

void HomeViewerSubHomeItem::Init(const SubHomeUnit& unit) {
  subHomeUnit = unit;
  SetActive(true);
  _name->SetText(unit.GetName());
  _head->SetSprite(unit.GetHeadSprite());
  _pic->SetSprite(unit.GetBackgroundSprite());
  _am->SetText("x" + std::to_string(UI_HomeViewer::Inst().GetNubiUnitByBox(unit.id).size()));
}

}  // namespace zv
