/*
 * Declares a screen that lists decorations and the cell that shows one of them. The screen keeps
 * its cells in _items and the decoration its action panel works on in curdUnit. Resetting and
 * deleting take a plain id instead of a cell.
 */
#pragma once

#include <vector>

#include "frame/player_records.h"
#include "frame/ui_singleton.h"

namespace zv {

class Grid;
class HomeTabs;
class Label;
class ScrollView;
class SortPanel;
class Sprite;

class DecoratePackItem : public Component {
 public:
  void Init(std::shared_ptr<DecorateUnit> unit);
  void SetEmpty();
  // Emptiness is read off dUnit alone; there is no separate flag to keep in step.
  bool IsEmpty() const { return !dUnit; }

  std::shared_ptr<DecorateUnit> dUnit;

 private:
  friend Reflect<DecoratePackItem>;

  Sprite* _pic = nullptr;
  Label* _name = nullptr;
  Label* _dis = nullptr;
};

// The placed decorations, home by home. One can be fetched back to the middle, or thrown away.
class UI_DecoratePack : public UISingleton<UI_DecoratePack> {
 public:
  // Static, so a list can be sorted without an instance of the screen.
  static DecorateList SortRule(int rule, DecorateList decorations);

  void Wake() override;
  void Show() override;
  void Close() override;

 private:
  friend Reflect<UI_DecoratePack>;

  void ShowPage();
  void PutDecorates(const DecorateList& decorations);
  void ShowSortPanel();

  void ClickPanel();
  void ClickAction(Node& button);
  // Only hides the panel; curdUnit keeps its value.
  void CloseActionPanel() { _actionPanel->SetActive(false); }
  void ResetPosition(int id);
  void AskToDelete(int id);
  void Delete(int id);
  // The id comes along with the answer, so it does not depend on what curdUnit holds by then.
  void OnDeleteBack(int id, const WireObject& answer);

  std::vector<DecoratePackItem*> _items;
  Grid* _grid = nullptr;
  ScrollView* _scrollView = nullptr;
  Label* _amount = nullptr;
  Node* _noItems = nullptr;
  Label* _subHomeTitle = nullptr;
  HomeTabs* _tabs = nullptr;
  SortPanel* _sortPanel = nullptr;
  Node* _actionPanel = nullptr;

  std::shared_ptr<DecorateUnit> curdUnit;  // That of the action panel.
};

}  // namespace zv
