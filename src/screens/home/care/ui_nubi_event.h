#pragma once

#include <memory>

#include "frame/ui_singleton.h"

namespace zv {

struct NubiUnit;
class RadialCells;
class RoomCreature;
class WireObject;

// The menu around the selected creature of the sub-home screen, which it outlives.
class UI_NubiEvent : public UISingleton<UI_NubiEvent> {
 public:
  using UIScreen::Show;
  void Show(std::shared_ptr<NubiUnit> unit, RoomCreature& target);
  void Hide() { Close(); }
  void ExcuteItem(Node& cell);

 private:
  friend Reflect<UI_NubiEvent>;

  void Update() override;
  void ShowNameCard();
  void OnFeedBack(int feed_item, const WireObject& answer);
  void OnCleanBack(int feed_item, const WireObject& answer);
  // Gives the creature's record; none after a refusal.
  std::shared_ptr<NubiUnit> ApplyCare(int feed_item, const WireObject& answer);

  RadialCells* _grid = nullptr;
  Handle<RoomCreature> _target;
  std::shared_ptr<NubiUnit> nu;
};

}  // namespace zv
