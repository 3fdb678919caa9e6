#pragma once

#include "platform/scene/component.h"

namespace zv {

class Grid;
class Label;
struct LabarUnit;
struct MarketData;
class Sprite;

// One row of the prize table.
class LabarDetail : public Component {
 public:
  // `chance` is from 0 to 1.
  void Init(const MarketData& row, float chance);

 private:
  friend Reflect<LabarDetail>;

  std::vector<Sprite*> _pic;
  Sprite* _reward = nullptr;
  Label* _am = nullptr;
  Label* _noThanks = nullptr;
  Label* _rate = nullptr;
};

// The prize table of a slot machine, with the odds.
class DetailPanel : public Component {
 public:
  void Show(const LabarUnit& labarUnit);
  void Close() { SetActive(false); }

 private:
  friend Reflect<DetailPanel>;

  Grid* _grid = nullptr;
  std::vector<LabarDetail*> _items;
  Label* _titel1 = nullptr;
  Label* _titel2 = nullptr;
  Label* _titel3 = nullptr;
};

}  // namespace zv
