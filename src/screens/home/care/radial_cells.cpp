#include "screens/home/care/radial_cells.h"

#include <algorithm>
#include <cmath>

#include "data/rows/item_data.h"
#include "frame/common_function.h"
#include "frame/game_main.h"
#include "platform/templates/schema.h"

namespace zv {
namespace {

constexpr float grid_dis = 0.2f;  // The radius, in world units.
constexpr float kRadiansPerCell = 50 * 3.14f / 180;
constexpr float kPopInStep = 0.05f;
// Where the middle may be, clear of the screen's edges, the status panel and the bottom bar.
constexpr Rect kRoomForMiddle{{-0.28f, -0.52f}, {0.28f, 0.5f}};

}  // namespace

ZV_COMPONENT(RadialCells) {
  ZV_LINKS(_items);
}

bool RadialCells::FitsSideways(Vec2 position) {
  return position.x >= kRoomForMiddle.min.x && position.x <= kRoomForMiddle.max.x;
}

void RadialCells::Open(Vec2 position, const NubiEventItem::OnExcuteItem& repeat) {
  MoveTo(position);
  ItemList stacks = GameMain::Inst().GetItemByPage(ItemPage::kCare);
  stacks.insert(stacks.begin(), nullptr);  // The name card.
  float place = 0;
  CommonFunction::FillRows(_items, this, stacks, [&](NubiEventItem& cell, const auto& stack) {
    stack ? cell.Init(*stack) : cell.SetAsNameCard();
    cell.EnablePress = stack != nullptr;
    cell.onExcuteItem = repeat;
    cell.PlayTs(kPopInStep * place);
    const float angle = kRadiansPerCell * place++;
    cell.GetNode().SetWorldPosition(WorldPosition() +
                                    Vec2{std::sin(angle), std::cos(angle)} * grid_dis);
  });
}

void RadialCells::MoveTo(Vec2 position) {
  GetNode().SetWorldPosition({std::clamp(position.x, kRoomForMiddle.min.x, kRoomForMiddle.max.x),
                              std::clamp(position.y, kRoomForMiddle.min.y, kRoomForMiddle.max.y)});
}

void RadialCells::UpdateAmounts() {
  for (NubiEventItem* cell : _items) cell->UpdateAmount();
}

}  // namespace zv
