#pragma once

namespace zv {

class WireObject;

// The droppings that lie in the home.
struct ZovevuvaHome {
  void SetValue(const WireObject& data);
  int CounterPoo() const { return poo_normal + poo_gold + poo_rainbow; }

  int poo_normal = 0;
  int poo_gold = 0;
  int poo_rainbow = 0;
};

}  // namespace zv
