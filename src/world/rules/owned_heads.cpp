/*
 * Fetches the head list only when the registry has none, then goes on with the caller's step.
 */
#include "world/rules/owned_heads.h"

#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "net/requests.h"

namespace zv {

void WithHeadList(Once<> then, Once<> on_refused) {
  if (!GameMain::Inst()._headList.empty()) return then.Run();
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::mainRequestHandler().SendGetHeadList(
      [then, on_refused](const WireObject& answer) mutable {
        if (!WireObjectUtil::Accept(answer)) return on_refused.Run();
        GameMain::Inst().MergeHeadList(answer);
        // Runs after the merge, so that it finds the new heads, and even if the list is still
        // empty.
        then.Run();
      });
}

}  // namespace zv
