#pragma once

#include <vector>

#include "screens/home/care/nubi_event_item.h"

namespace zv {

class RoomCreature;

// The cells of a radial menu: the name card on top, then each food and wash item clockwise.
// A tap on one runs the handler "ExcuteItem" of the menu that holds them.
class RadialCells : public Component {
 public:
  // `repeat` runs while an item's cell is held.
  void OpenAround(const RoomCreature& creature, const NubiEventItem::OnExcuteItem& repeat);
  // For each frame. False once that creature has left or is out of sight, or a drag has begun.
  bool Follow(const RoomCreature& creature, int udid);
  void UpdateAmounts();

 private:
  friend Reflect<RadialCells>;

  std::vector<NubiEventItem*> _items;
};

}  // namespace zv
