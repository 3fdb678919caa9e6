/*
 * Asks the server for the droppings at an interval that other code may change, and passes the
 * growth to the home's pool. Update runs the timer and Poll sends the request. The answer replaces
 * the home record, and the difference from the old one is what gets added.
 */
#include "screens/home/main/dropping_poll.h"

#include "frame/game_main.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "screens/home/main/ui_main.h"
#include "world/droppings/drop_pool.h"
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
  ZovevuvaHome& home = GameMain::home();
  // A copy, since SetValue overwrites the counts that are subtracted below.
  const ZovevuvaHome before = home;
  home.SetValue(answer);
  // From 3 to 5 normal droppings the pool gets 2 more; at an equal or lower count it gets none.
  if (home.poo_normal <= before.poo_normal) return;
  UI_Main::Inst().droppool->AddPoo(home.poo_normal - before.poo_normal,
                                   home.poo_gold - before.poo_gold,
                                   home.poo_rainbow - before.poo_rainbow);
}

}  // namespace zv
