#pragma once

#include <vector>

#include "frame/ui_singleton.h"

namespace zv {

class AchiveItem;
class Grid;
class Label;
class ScrollView;
class Slider;

// The list of achievements. The home reloads the counters before it opens this.
class UI_Achive : public UISingleton<UI_Achive> {
 public:
  // Call after raising the counter of a Measure. Announces one newly reached goal, if there is any.
  static void CheckAchives(int measure);

  void Show() override;
  void Close() override;

 private:
  friend Reflect<UI_Achive>;

  void ShowRate(int goal_count);
  void OnclickPanel();
  void OnDragPanel();

  Grid* _grid = nullptr;
  Label* _title = nullptr;
  Label* _rate = nullptr;
  Slider* _rateBar = nullptr;
  ScrollView* _scrollView = nullptr;
  Node* _back = nullptr;  // At the middle of the list.
  std::vector<AchiveItem*> _items;
};

}  // namespace zv
