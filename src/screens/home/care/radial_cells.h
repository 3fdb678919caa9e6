#pragma once

#include <vector>

#include "screens/home/care/nubi_event_item.h"

namespace zv {

// The cells of a radial menu: the name card on top, then each food and wash item clockwise.
// A tap on one runs the handler "ExcuteItem" of the menu that holds them.
class RadialCells : public Component {
 public:
  // Whether all cells around this world position lie between the sides of the screen.
  static bool FitsSideways(Vec2 position);

  // `repeat` runs while an item's cell is held.
  void Open(Vec2 position, const NubiEventItem::OnExcuteItem& repeat);
  // Around the position, or as near to it as the screen allows.
  void MoveTo(Vec2 position);
  void UpdateAmounts();

 private:
  friend Reflect<RadialCells>;

  std::vector<NubiEventItem*> _items;
};

}  // namespace zv
