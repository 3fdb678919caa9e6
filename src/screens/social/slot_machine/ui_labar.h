#pragma once

#include "frame/ui_singleton.h"
#include "screens/social/slot_machine/labar_unit.h"
#include "screens/social/slot_machine/symbols.h"

namespace zv {

class DetailPanel;
class Grid;
struct ItemUnit;
class LaBarItem;
class LabarShop;
class Label;
class Sprite;
class Texture;

// The slot machine. The server decides a spin, and its prize is in the bag, before the reels start;
// stopping them is only the show.
class UI_LaBar : public UISingleton<UI_LaBar> {
 public:
  void Show() override;
  void Close() override;

  DetailPanel* detailPanel = nullptr;
  LabarShop* labarShop = nullptr;

 private:
  friend Reflect<UI_LaBar>;

  using Machine = std::shared_ptr<LabarUnit>;

  // The machines and the panels: ui_labar.cpp.
  void GetLabarListBack(const WireObject& answer);
  void SetPool(const Machine& unit);
  void ReUpdatePool(const LabarUnit& unit);
  void ShowOwned(int amount);
  void CheckPageSel(const LabarUnit& unit);
  void ClickItem(Node& tab);
  void ClickDetail(Node& button);
  void ClickMarket(Node& button);
  void OnGetLabarShopBack(const WireObject& answer);

  // A spin: ui_labar_spin.cpp.
  void ClickSpan(Node& button);
  void AskToSpin();
  void ConfirmSpin();
  void CancelSpin();
  void GetSpinResult(const Machine& unit, const WireObject& answer);
  void StartReels(const MarketData& result);
  void StopNextReel();
  void SetSpinIndex(int index);
  Task PlayLabarMotion(const MarketData* result);
  void EndSpin();

  static constexpr int cur_labar = 0;  // The machine shown first.

  std::vector<LaBarItem*> _slots;
  std::vector<Node*> _fx;  // Each hides itself when it has played.
  Grid* _pageGrid = nullptr;
  std::vector<Node*> _pageItems;  // Each is named after its machine's market id.
  Label* _topTitle = nullptr;
  Sprite* _topPic = nullptr;
  Sprite* _costItem = nullptr;
  Label* _costValue = nullptr;
  Sprite* _costItem2 = nullptr;
  Label* _costValue2 = nullptr;
  Label* _currentValue = nullptr;
  Label* _priceTitle = nullptr;
  Label* _labaCountTitle = nullptr;
  Texture* _labarBanner = nullptr;
  Node* _stopFace = nullptr;  // Covers the spin button while reels turn.

  std::vector<Machine> labarUnits;
  Machine curLabarUnit;
  Symbols demoGroup;
  int spin_index = 0;      // The reel that the next tap stops, from 1; 0 when none turns.
  bool spin_lock = false;  // A result is being shown.
  Symbols result_group;    // By reel.
  std::shared_ptr<ItemUnit> result_item;  // None after a loss.
};

}  // namespace zv
