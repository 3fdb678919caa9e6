#pragma once

#include "frame/game_main.h"
#include "screens/home/main/home_creatures.h"
#include "screens/home/main/ui_main.h"
#include "support/game_test.h"
#include "world/creatures/zovevuva_inst.h"
#include "world/records/nubi_manager.h"
#include "world/records/nubi_unit.h"

namespace zv {

// A player with creatures at known places. The room starts in its middle, so a saved position is
// also a position on the screen.
class HomeFixture : public GameTest {
 protected:
  int GiveCreatureAt(Vec2 place, int feed = 10, int clean = 1000, int species = 1001) {
    const int udid = server_.GiveCreature(uid(), species);
    server_.EditCreature(uid(), udid, [=](server::Creature& creature) {
      creature.feed = feed;
      creature.cur_clean = clean;
    });
    save_.nubiSavePoints.push_back({udid, static_cast<int>(place.x), static_cast<int>(place.y)});
    return udid;
  }

  static ZovevuvaInst& Creature(int udid) {
    ZovevuvaInst* creature = UI_Main::Inst().creatures->Find(udid);
    if (!creature) throw std::runtime_error("not in the home: " + std::to_string(udid));
    return *creature;
  }
  static Vec2 OnScreen(int udid) { return Creature(udid).GetNode().ToDesignSpace().origin; }
  static Vec2 InRoom(int udid) { return Creature(udid).GetNode().LocalPosition(); }
};

}  // namespace zv
