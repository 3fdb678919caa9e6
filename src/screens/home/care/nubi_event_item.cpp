/*
 * Dresses a cell as an item, as the name card or as the plus, and handles its tap in the
 * quick-item bar. Each look goes through ShowAs, which sets the node's name and item_uid together:
 * the radial menus act on the name, while the amount and the bar's tap use item_uid.
 */
#include "screens/home/care/nubi_event_item.h"

#include "data/data_table_manager.h"
#include "data/rows/item_data.h"
#include "frame/format.h"
#include "frame/overlay/ui_common.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"
#include "screens/creatures/items/quicks_panel.h"
#include "screens/creatures/items/ui_item.h"
#include "screens/home/care/care_action.h"
#include "world/items/item_manager.h"
#include "world/missions/mission_manager.h"
#include "world/records/item_unit.h"
#include "world/rules/currencies.h"

namespace zv {

ZV_COMPONENT(NubiEventItem) {
  schema.Extends<HoldRepeater>();
  ZV_LINKS(_pic, _am, _ts, _add);
}

void NubiEventItem::Init(const ItemUnit& stack) {
  ShowAs(std::to_string(stack.data_id), stack.data_id, stack.GetData().Art2D);
}

void NubiEventItem::SetAsNameCard() {
  ShowAs(Care::kNameCardCell, kNoItem, "name_card");
}

void NubiEventItem::SetAsPlus() {
  ShowAs(std::to_string(kNoItem), kNoItem, "");
}

void NubiEventItem::PlayTs(float delay) {
  // Set before the restart, so that this run already waits for it.
  _ts->delay = delay;
  _ts->Restart();
}

void NubiEventItem::UpdateAmount() {
  _am->SetText(item_uid == kNoItem ? "" : std::to_string(OwnedItems(item_uid)));
}

void NubiEventItem::CheckItemEffect() {
  // ShowAs turns _add on when it gets no sprite, as SetAsPlus does. Returning here keeps kNoItem
  // away from the item manager.
  if (_add->IsActive()) {
    UI_Common::Inst().ShowSideHint(Yellow(Text(QuicksPanel::kHowToPinText)));
    return UI_Item::Inst().Show();
  }
  ItemManager::CheckItemEffect(item_uid, Weak([this](const ItemUnit&) { UpdateAmount(); }),
                               {.limits_sub_home = true, .on_no_space = &CheckMission});
}

void NubiEventItem::CheckMission() {
  MissionManager::Inst().CheckLocalMissions(MissionId::kCrowded);
}

const ItemData& NubiEventItem::itemdata() const {
  // Call it on a cell that holds an item; the name card and the plus would look up -1.
  return DataTableManager::GetItemData(item_uid);
}

void NubiEventItem::ShowAs(std::string name, int item_id, std::string_view sprite) {
  SetActive(true);
  GetNode().SetName(std::move(name));
  item_uid = item_id;
  _pic->SetSprite(sprite);
  _pic->SetActive(!sprite.empty());
  _add->SetActive(sprite.empty());
  UpdateAmount();
}

}  // namespace zv
