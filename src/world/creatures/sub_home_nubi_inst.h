#pragma once

#include "world/creatures/room_creature.h"

namespace zv {

class UI_SubHome;
class WireObject;

// A creature on the sub-home screen. It can be dropped on the button that sends it back.
class SubHomeNubiInst : public RoomCreature {
 public:
  void Xnormalized() override;
  // Also takes the bubble away once it has eaten.
  void CheckEmoji() override;

 private:
  static UI_SubHome& Room();

  EmojiPool& Bubbles() const override;
  void OnPickedUp() override;
  void OnCarried() override;
  void OnDropped() override;
  void OnPutNubiBack(const std::shared_ptr<NubiUnit>& unit, const WireObject& answer);
};

}  // namespace zv
