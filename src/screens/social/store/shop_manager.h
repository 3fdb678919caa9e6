#pragma once

#include <vector>

#include "screens/social/store/restocked_page.h"

namespace zv {

class Grid;
class Label;
class ScrollView;
class ShopItem;

// The store's page of items for sale.
class ShopManager : public RestockedPage {
 public:
  void Show();
  void UpdateTime() override;
  // 0 shows every slot; any other value those of the coin type before it.
  void SetFilterItem(int p);

 private:
  friend Reflect<ShopManager>;

  void RequestList() override;
  void OnGetShopData(const WireObject& answer);
  void ClickPanel();
  void ClickFilter(Node& button);
  // A filter's button is named by its value.
  void ClickFilterBt(Node& button);
  void CloseFilter() { _filter->SetActive(false); }
  void MarkFilter();

  Grid* _grid = nullptr;
  ScrollView* _scrollVirew = nullptr;
  Label* _time = nullptr;
  Node* _filter = nullptr;
  std::vector<Node*> _filterBt;  // The marks.
  std::vector<ShopItem*> _items;
  int _filterPage = 0;
};

}  // namespace zv
