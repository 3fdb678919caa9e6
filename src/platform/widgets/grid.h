#pragma once

#include "platform/scene/component.h"

namespace zv {

// Puts its active children in cells of one size, row by row. Its area becomes that of the cells,
// so its pivot decides which way it grows.
class Grid : public Component {
 public:
  void Reposition();

 private:
  friend Reflect<Grid>;

  void Awake() override { Reposition(); }

  Vec2 pitch_{192, 192};
  int columns_ = 0;  // 0 puts every child in one row.
};

}  // namespace zv
