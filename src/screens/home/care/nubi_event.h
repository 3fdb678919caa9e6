#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace zv {

struct NubiUnit;
class RadialCells;
class WireObject;
class ZovevuvaInst;

// The menu around the selected creature of the home screen. It is shown while there is one.
class NubiEvent : public Component {
 public:
  void Wake() { SetActive(false); }
  void Show(ZovevuvaInst& creature);
  void ExcuteItem(Node& cell);

  RadialCells* _grid = nullptr;

 private:
  friend Reflect<NubiEvent>;

  void Update() override;
  void ShowNameCard();
  void OnFeedBack(int feed_item, const WireObject& answer);
  void OnCleanBack(int feed_item, const WireObject& answer);
  // Gives the creature's object; none after a refusal, or when it has left the room.
  ZovevuvaInst* ApplyCare(int feed_item, const WireObject& answer);

  ZovevuvaInst* nubiinst = nullptr;
  std::shared_ptr<NubiUnit> nu;
};

}  // namespace zv
