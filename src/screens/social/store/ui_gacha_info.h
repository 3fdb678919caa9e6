/*
 * Holds the state of one pool's window: the pool, the picks left and whether picking is on. The
 * setters fill in parts around the list, while SendFreeSelect is the way in for a chosen entry.
 */
#pragma once

#include <string_view>
#include <vector>

#include "frame/ui_singleton.h"

namespace zv {

class GachaInfoItem;
class Grid;
class Label;
struct MarketData;
class ScrollView;
class Sprite;
class WireObject;

// The odds of a gacha's next draw, and the free picks that its draws have earned.
class UI_GachaInfo : public UISingleton<UI_GachaInfo> {
 public:
  using UISingleton::Show;
  // The window keeps the address of info, so that row must outlive it. The list comes by value
  // because it gets sorted.
  void Show(const MarketData& info, std::vector<const MarketData*> list);
  void Close() override { DestroySelf(); }

  // These follow Show.
  void SetGachaTimes(int value);
  void SetGachaPic(std::string_view spritename);
  void SetFreeSel(int amount);
  void SetFreeSelInfo(std::string_view value);

  // With no picks left this shows a hint and sends nothing.
  void SendFreeSelect(int sel_id);

 private:
  friend Reflect<UI_GachaInfo>;

  void ClickPanel();
  void ClickFreeSel(Node& button);
  void ConfirmFreeSel() { SwitchFreeSel(true); }
  void CancelFreeSel() { SwitchFreeSel(false); }
  void SwitchFreeSel(bool on);
  bool CheckPicksLeft() const;
  void OnFreeSelectBack(const WireObject& answer);

  Grid* _grid = nullptr;
  ScrollView* _panel = nullptr;
  Label* _gachaTimes = nullptr;
  Label* _title = nullptr;
  Sprite* _gachaPic = nullptr;
  Node* _free_sel = nullptr;
  Label* _free_sel_count = nullptr;
  Label* _free_sel_info = nullptr;
  std::vector<GachaInfoItem*> _item;

  // Null until Show; SendFreeSelect reads its ID without a check.
  const MarketData* marketData = nullptr;
  int remaning = 0;  // Free picks.
  bool IsInFreeSel = false;
};

}  // namespace zv
