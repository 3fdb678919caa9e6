/*
 * Sizes its node to the cells that its active children need, then centres each of them in its
 * cell; inactive ones leave no gap.
 */
#include "platform/widgets/grid.h"

#include <algorithm>

#include "platform/templates/schema.h"

namespace zv {

ZV_COMPONENT(Grid) {
  schema.SetForm(ComponentType::Form::Element);
  schema.Property("pitch", &Grid::pitch_);
  schema.Property("columns", &Grid::columns_);
}

void Grid::Reposition() {
  Node& node = GetNode();
  const int count = static_cast<int>(std::ranges::count_if(node.Children(), &Node::IsActive));
  // At least 1, since the rows are found by dividing by it.
  const int columns = columns_ > 0 ? columns_ : std::max(count, 1);
  // Rounds the rows up: 7 children in 3 columns take 3. The size is set before Area is read below.
  node.SetSize(pitch_ * Vec2{columns, (count + columns - 1) / columns});

  const Vec2 top_left{node.Area().min.x, node.Area().max.y};
  int index = 0;
  for (Node* child : node.Children()) {
    if (!child->IsActive()) continue;
    const Vec2 cell = Vec2{index % columns, index / columns} + 0.5f;
    child->SetLocalPosition(top_left + Vec2{cell.x, -cell.y} * pitch_);
    ++index;
  }
}

}  // namespace zv
