#pragma once

#include <optional>
#include <vector>

#include "world/droppings/drop_item.h"

namespace zv {

class Panel;
class WireObject;

// The droppings of the home, and their harvest: the pointer sweeps them up while it is held, and
// the server hears of them when it is lifted.
class DropPool : public Component {
 public:
  // In place of all that lie there.
  void PutPoo(int normal, int gold, int rainbow);
  // These pop in. A number below 1 adds none.
  void AddPoo(int normal, int gold, int rainbow);
  // Takes up to `count` normal droppings away, for an item that has harvested them.
  void CleanPooDemo(int count);
  // Applies the opacity of the settings.
  void CheckPooAlpha();

 private:
  friend Reflect<DropPool>;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void Place(int normal, int gold, int rainbow, bool pop_in);
  // The first free object from `index` on, where `index` is left.
  DropItem& TakeFree(std::size_t& index);

  bool MaySweep() const;
  void Sweep();
  int& PendingCount(PooType kind);
  void SendHarvest();
  void OnHarvestBack(const WireObject& answer);
  // Nothing waits for the forced advert.
  static void ShowRewardADFinish() {}

  Node* _grid = nullptr;
  Node* _itemCopy = nullptr;
  Panel* _panel = nullptr;
  std::vector<DropItem*> _items;

  std::optional<Vec2> swept_to_;  // Where the sweep had come in the last frame, in layer units.

  // Swept up, and not sent yet.
  int temp_poo_normal = 0;
  int temp_poo_gold = 0;
  int temp_poo_rainbow = 0;

  bool use_insert_ad = false;
  int poo_counter = 0;  // Harvested since the last forced advert.
  int poo_check = 0;
};

}  // namespace zv
