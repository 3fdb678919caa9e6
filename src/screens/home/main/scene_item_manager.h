#pragma once

#include <vector>

#include "platform/scene/service.h"

namespace zv {

class Grid;
class Label;
class NubiEventItem;
class ScrollView;

// The bar at the bottom of the home: five buttons on one page, the quick items on the other.
class SceneItemManager : public Service<SceneItemManager> {
 public:
  // A button's name is its number.
  enum Function { kCreatureBag, kChat, kFriends, kSubHomes, kDecorations };

  void Wake();
  // Rebuilds the page that is shown.
  void Init();
  void ChangePage();

  std::vector<Node*> _functionItem;  // By Function.

 private:
  friend Reflect<SceneItemManager>;

  enum Page { kFunctionPage, kQuickItemPage };

  void Update() override;
  void ShowQuickItems();
  void ClickPanel();
  void ClickQuickItem();
  void ClickFunction();

  std::vector<NubiEventItem*> _items;
  Grid* _grid = nullptr;
  ScrollView* _scrollView = nullptr;
  Label* _noitem = nullptr;
  Node* _functionPanel = nullptr;
  Label* _pageText = nullptr;
  Page page = kFunctionPage;
};

}  // namespace zv
