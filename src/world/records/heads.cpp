/*
 * Finds a portrait's sprite and name in its market row.
 */
#include "world/records/heads.h"

#include "data/data_table_manager.h"
#include "frame/format.h"

namespace zv {

std::string HeadSprite(int head_id) {
  return DataTableManager::GetMarketData(head_id).Art;
}

std::string HeadName(int head_id) {
  // For these rows Price is used as a text id.
  return Text(DataTableManager::GetMarketData(head_id).Price);
}

}  // namespace zv
