/*
 * Reads a bag stack from a server object and sorts it into consumables, beds, toilets and others
 * by its item row.
 */
#include "world/records/item_unit.h"

#include "data/data_table_manager.h"
#include "platform/wire/wire_object.h"

namespace zv {

ItemUnit::ItemUnit(const WireObject& data)
    : data_id(data.GetInt("data_id")), amount(data.GetInt("amount")) {}

const ItemData& ItemUnit::GetData() const {
  return DataTableManager::GetItemData(data_id);
}

bool ItemUnit::IsComsuitable() const {
  const ItemData& item = GetData();
  // Kinds are compared by their order, so a new kind numbered below kDecoration would pass this
  // half of the test.
  return (item.Kind < ItemKind::kDecoration || item.Kind == ItemKind::kBox) &&
         (item.Page == ItemPage::kCare || item.Page == ItemPage::kBag);
}

bool ItemUnit::IsDecorationFor(int use) const {
  const ItemData& item = GetData();
  return item.Kind == ItemKind::kDecoration && item.Lv == use;
}

}  // namespace zv
