#pragma once

#include <string>

#include "data/rows/data_id_interface.h"

namespace zv {

// One offer, pool entry or list entry. What the columns mean depends on the group: see
// docs/content.md.
struct MarketData : DataIDInterFace {
  int Page = 0;  // The group.
  int Con = 0;
  int P1 = 0;
  int P2 = 0;
  int Item = 0;
  int Amount = 0;
  int Limt = 0;
  int Rate = 0;
  int Price = 0;
  int CoinType = 0;
  std::string Art;

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("ID", ID);
    visit("Page", Page);
    visit("Con", Con);
    visit("P1", P1);
    visit("P2", P2);
    visit("Item", Item);
    visit("Amount", Amount);
    visit("Limt", Limt);
    visit("Rate", Rate);
    visit("Price", Price);
    visit("CoinType", CoinType);
    visit("Art", Art);
  }
};

}  // namespace zv
