/*
 * Places the care cells on a circle around a creature and keeps the circle on it. OpenAround fills
 * the cells anew from the care page, and the menu then calls Follow each frame and closes when it
 * gives false. UpdateAmounts rewrites the counts alone, so a used-up item keeps its cell until the
 * next opening.
 */
#include "screens/home/care/radial_cells.h"

#include <cmath>

#include "data/rows/item_data.h"
#include "frame/common_function.h"
#include "frame/game_main.h"
#include "platform/templates/schema.h"
#include "world/creatures/room_creature.h"

namespace zv {
namespace {

constexpr float grid_dis = 0.2f;  // The radius, in world units.
constexpr float kRadiansPerCell = 50 * 3.14f / 180;
constexpr float kPopInStep = 0.05f;
// From here on a creature is out of sight.
constexpr float kOffScreenX = kDesignSize.x / 2 / kLocalUnitsPerWorldUnit + kTouchDistance;

}  // namespace

ZV_COMPONENT(RadialCells) {
  ZV_LINKS(_items);
}

void RadialCells::OpenAround(const RoomCreature& creature,
                             const NubiEventItem::OnExcuteItem& repeat) {
  // Moved first, because the cells below are placed relative to this node's position.
  GetNode().SetWorldPosition(creature.WorldPosition());
  ItemList stacks = GameMain::Inst().GetItemByPage(ItemPage::kCare);
  stacks.insert(stacks.begin(), nullptr);  // The name card.
  float place = 0;
  CommonFunction::FillRows(_items, this, stacks, [&](NubiEventItem& cell, const auto& stack) {
    stack ? cell.Init(*stack) : cell.SetAsNameCard();
    // The name card can be tapped but not held.
    cell.EnablePress = stack != nullptr;
    cell.onExcuteItem = repeat;
    cell.PlayTs(kPopInStep * place);
    // Sine for x and cosine for y put angle 0 at the top. The next cell, at 50 degrees, stands
    // about 0.153 to the right and 0.129 up.
    const float angle = kRadiansPerCell * place++;
    cell.GetNode().SetWorldPosition(WorldPosition() +
                                    Vec2{std::sin(angle), std::cos(angle)} * grid_dis);
  });
}

bool RadialCells::Follow(const RoomCreature& creature, int udid) {
  GetNode().SetWorldPosition(creature.WorldPosition());
  return creature.Shows(udid) && !Carry::IsAnyActive() &&
         std::abs(creature.WorldPosition().x) < kOffScreenX;
}

void RadialCells::UpdateAmounts() {
  for (NubiEventItem* cell : _items) cell->UpdateAmount();
}

}  // namespace zv
