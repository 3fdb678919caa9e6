#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace zv {

struct EffectData;
class Grid;
struct ItemUnit;
class ScrollView;
class WireObject;

// The bar of the player's items that can wash a friend's creatures.
class HomeViewItems : public Component {
 public:
  void Wake();
  void Show();
  void Close() { SetActive(false); }
  void RefreshItem(const ItemUnit& item);

 private:
  friend Reflect<HomeViewItems>;

  void ClickItem(Node& bt);
  void ConfirmWashNubi();
  void OnWashBack(int fid, const WireObject& answer);

  ScrollView* _scrollView = nullptr;
  Grid* _grid = nullptr;
  Node* _noItems = nullptr;
  std::vector<Node*> _items;  // Each is named with its item's id.
  std::vector<const EffectData*> _define_items;
  std::shared_ptr<ItemUnit> cache_excute_item;
};

}  // namespace zv
