#include "screens/home/main/dropping_poll.h"

#include "frame/game_main.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "world/records/nubi_manager.h"
#include "world/records/zovevuva_home.h"

namespace zv {

ZV_COMPONENT(DroppingPoll) {}

void DroppingPoll::Poll() {
  NetworkManager::mainRequestHandler().CheckPoos(Keep(&DroppingPoll::OnCheckPoosBack));
}

void DroppingPoll::Update() {
  if (NubiManager::NubiAmount() == 0) return;
  check_poo_timer += Engine::DeltaTime();
  if (check_poo_timer <= check_poo_timeout) return;
  check_poo_timer = 0;
  Poll();
}

void DroppingPoll::OnCheckPoosBack(const WireObject& answer) {
  if (!WireObjectUtil::IsSucced(answer)) {
    return Log::Error("CheckPoos failed: {}", WireObjectUtil::GetErrorCode(answer));
  }
  GameMain::home().SetValue(answer);
}

}  // namespace zv
