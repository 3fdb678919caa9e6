#pragma once

#include "world/creatures/creature_view.h"

namespace zv {

// A creature in a visited home.
class HviewNubi : public CreatureView {
 public:
  // One that its owner never placed goes somewhere around the middle of the room.
  void Init(std::shared_ptr<NubiUnit> unit) override;
  // It reacts to a tap, and tells its name.
  void CheckAni();
  int GetNubiUdid() const;
  SpriteAnimated& _anim() const { return *anim; }

 private:
  friend Reflect<HviewNubi>;
};

}  // namespace zv
