#pragma once

#include <vector>

#include "frame/ui_singleton.h"

namespace zv {

class DailyItem;
class Grid;
class Label;
class WireObject;

// Today's tasks. The server keeps the list, so every opening asks for it.
class UI_Daily : public UISingleton<UI_Daily> {
 public:
  // Asks for the list without showing it, once, when the player enters the game.
  static void Check();

  void Show() override;
  void Close() override;

 private:
  friend Reflect<UI_Daily>;

  void OnGetDailyBack(const WireObject& answer);
  void ClickPanel();

  Label* _title = nullptr;
  Grid* _grid = nullptr;
  std::vector<DailyItem*> _items;
};

}  // namespace zv
