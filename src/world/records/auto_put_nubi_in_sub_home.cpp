/*
 * Handles the answer to an automatic move: it hides the loading flower, then logs a refusal or
 * records the creature's new home.
 */
#include "world/records/auto_put_nubi_in_sub_home.h"

#include "frame/overlay/ui_common.h"
#include "net/wire_object_util.h"
#include "platform/base/log.h"
#include "world/records/nubi_manager.h"

namespace zv {

void AutoPutNubiInSubHome::OnPutNubiInSubHomeBack(const WireObject& answer) const {
  UI_Common::Inst().ShowLoadingFlower(false);
  if (!WireObjectUtil::IsSucced(answer)) {
    Log::Info("[Error]AutoPutNubiInSubHome:{}", WireObjectUtil::GetErrorCode(answer));
    return;
  }
  // Looked up by id only now, since the creature may have been deleted while the answer was
  // pending.
  const auto creature = NubiManager::GetNubi(nubi_udid);
  if (!creature) return;
  creature->pocket_index = target_id;
  Log::Info("{} moved into sub-home {}", creature->GetName(), target_id);
}

}  // namespace zv
