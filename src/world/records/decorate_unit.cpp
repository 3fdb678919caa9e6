/*
 * Reads a placed decoration from a server object, finds its item row, and moves it into a sub-home
 * on request. AutoAddToSubHome notes the target and sends the request; OnPutDecorate copies that
 * target to pocket_index only after the server accepts, so a refused move leaves the decoration in
 * its old home.
 */
#include "world/records/decorate_unit.h"

#include <functional>

#include "data/data_table_manager.h"
#include "frame/overlay/ui_common.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/wire/wire_object.h"

namespace zv {

DecorateUnit::DecorateUnit(const WireObject& data)
    : id(data.GetInt("id")),
      item_id(data.GetInt("item_id")),
      x(data.GetInt("x")),
      y(data.GetInt("y")),
      pocket_index(data.GetInt("pocket_index")) {}

const ItemData& DecorateUnit::GetData() const {
  return DataTableManager::GetItemData(item_id);
}

std::string DecorateUnit::GetName() const {
  return GetData().GetName();
}

void DecorateUnit::AutoAddToSubHome(int subhome_id) {
  cache_subhome_id = subhome_id;
  if (subhome_id == 0 || subhome_id == pocket_index) return;
  NetworkManager::gachaRequest().PutDecorateInSubHome(
      id, subhome_id, std::bind_front(&DecorateUnit::OnPutDecorate, shared_from_this()));
}

void DecorateUnit::OnPutDecorate(const WireObject& answer) {
  // Comes before the check, so the flower is hidden after a refusal too.
  UI_Common::Inst().ShowLoadingFlower(false);
  if (!WireObjectUtil::IsSucced(answer)) {
    Log::Info("[Error]OnPutDecorate:{}", WireObjectUtil::GetErrorCode(answer));
    return;
  }
  pocket_index = cache_subhome_id;
}

}  // namespace zv
