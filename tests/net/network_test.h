#pragma once

#include "frame/overlay/ui_common.h"
#include "net/requests.h"
#include "support/game_test.h"

namespace zv {

// The client stays at the title and is connected by hand, so that every request is the test's own.
class NetworkTest : public GameTest {
 protected:
  static NetworkManager& Network() { return NetworkManager::Inst(); }

  void Connect() {
    Network().Connect(false, nullptr);
    Settle();
  }

  void Join() {
    LaunchWithAccount();
    Connect();
    ASSERT_TRUE(Network().isConnected());
  }

  static void ShowIndicators() {
    UI_Common::Inst().ShowLoadingFlower(true);
    UI_Common::Inst().ShowSmallLoading(true);
    UI_Common::Inst().ShowLoading(true);
  }
};

}  // namespace zv
