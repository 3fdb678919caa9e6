#pragma once

#include "platform/base/once.h"
#include "world/creatures/room_creature.h"

namespace zv {

class TweenRotation;

// A creature on the home screen. A new one sits in a gift box until the player taps it open.
class ZovevuvaInst : public RoomCreature {
 public:
  using OpenBoxEvent = Once<>;

  void Init(std::shared_ptr<NubiUnit> unit) override;
  void SetEmpty() override;
  void Xnormalized() override;

  bool IsInBox() const;
  // One tap on the box.
  void CheckBox();
  void AddOpenBoxEvent(OpenBoxEvent callback) { openBoxEvent = std::move(callback); }

 private:
  friend Reflect<ZovevuvaInst>;

  EmojiPool& Bubbles() const override;
  void OnCarried() override;
  void OnDropped() override;
  void OpenBox();
  // To another box, when the arrow showed the way to this one.
  void PassOnArrow();
  void PresentCreature() const;
  Task StayScared();

  Sprite* _box = nullptr;
  TweenRotation* _tr = nullptr;
  int box_counter = 0;
  OpenBoxEvent openBoxEvent;
  bool isScaring = false;
  float scary_time = 0;
};

}  // namespace zv
