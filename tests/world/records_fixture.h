#pragma once

#include "frame/game_main.h"
#include "net/network_test.h"
#include "support/wire_records.h"

namespace zv {

// Connected but not logged in, so that the records hold only what a test puts there.
class RecordsFixture : public NetworkTest {
 protected:
  void SetUp() override { Join(); }

  static GameMain& Game() { return GameMain::Inst(); }
};

}  // namespace zv
