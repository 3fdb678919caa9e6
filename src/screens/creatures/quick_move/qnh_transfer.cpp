/*
 * Applies the server's answer to one moved creature: on success the unit gets its new home, then
 * the screens follow, and on failure the error is only logged and the unit stays as it was.
 */
#include "screens/creatures/quick_move/qnh_transfer.h"

#include "net/wire_object_util.h"
#include "platform/base/log.h"
#include "screens/home/main/home_creatures.h"
#include "screens/home/main/ui_main.h"
#include "screens/home/sub_home/ui_sub_home.h"
#include "world/records/nubi_unit.h"
#include "world/sub_home_panel/sub_home_handler.h"

namespace zv {

void QNHTransfer::OnPutNubiBack(const WireObject& answer) const {
  if (!WireObjectUtil::IsSucced(answer)) {
    return Log::Info("[Error]QNHTransfer:{}", WireObjectUtil::GetErrorCode(answer));
  }
  punit->pocket_index = box_id;
  UI_Main::Inst().creatures->Follow(punit);
  // An open room takes the creature in directly, and only without one is the panel refreshed.
  if (UI_SubHome* room = UI_SubHome::FindInst()) return room->AddNubiByQNH(punit);
  UI_Main::Inst().subHomeHandler->Refresh();
}

}  // namespace zv
