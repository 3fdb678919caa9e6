/*
 * Declares the component that shows the player's limits, care, rating and sub-homes; other code
 * opens and closes it with Show and Close, and the private part builds the rows.
 */
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace zv {

class Grid;
class Label;
class SubhomeItem;
class WireObject;

// The player's overview on the home screen: limits, care, rating and sub-homes.
class PlayerDetail : public Component {
 public:
  void Show();
  void Close();

 private:
  friend Reflect<PlayerDetail>;

  // Read from the pool itself, so it turns true once _items holds at least one row.
  bool isInited() const { return !_items.empty(); }
  void SeedPools();
  void AddProgressRows();
  void AddCareRows();
  Node& AddItem(int title_id, std::string_view text);
  // Takes a fraction from 0 to 1 and shows it both as a percentage and on the row's bar.
  void AddItem(int title_id, float fraction);
  void ShowRating();

  void OnSubHomesBack(const WireObject& answer);
  void ClickSubHomeItem();

  Grid* _grid = nullptr;
  std::vector<Node*> _items;
  Label* _crystal = nullptr;
  Label* _money = nullptr;
  Label* _rateTitle = nullptr;
  Label* _rateValue = nullptr;
  std::vector<Node*> _stars;
  Node* _subHomePanel = nullptr;
  Grid* _subHomeGrid = nullptr;
  std::vector<SubhomeItem*> _subHomeItems;
};

}  // namespace zv
