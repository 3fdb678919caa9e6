#pragma once

#include <vector>

#include "screens/social/store/store_page.h"

namespace zv {

class GachaItem;
class Grid;
class ScrollView;
class WireObject;

// The store's page of gacha machines.
class GachaManager : public StorePage {
 public:
  void Show(const WireObject& answer);

  // The first row when that gacha is not listed; none when nothing is.
  GachaItem* GetGachaItemByID(int id) const;
  // None beyond the end of the list.
  GachaItem* GetGachaItem(int index) const;
  // Leaves the row's labels as they are.
  void RefreshGachaConterData(const WireObject& counter);

 private:
  friend Reflect<GachaManager>;

  void ClickGachaPanel();
  GachaItem* FindListed(int id) const;

  Grid* _gachaGrid = nullptr;
  ScrollView* _gachaScrollview = nullptr;
  std::vector<GachaItem*> _gachaItem;
};

}  // namespace zv
