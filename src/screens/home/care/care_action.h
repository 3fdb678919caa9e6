#pragma once

#include <memory>

#include "net/callback_table.h"
#include "net/wire_object_util.h"
#include "platform/base/geometry.h"

// Feeding or washing one creature with an item, as the radial menus and the creature bag do it.
namespace zv {

class Node;
struct NubiUnit;
class RoomCreature;

namespace Care {

inline constexpr char kNameCardCell[] = "name_card";

// The item that a cell is named after; 0 or less for other cells.
int ItemOf(const Node& cell);

// Sends the request that suits the item, or shows why not. Both callbacks should have the item's
// id bound, since a held cell leaves several requests open.
void Send(const NubiUnit& creature, int item_id, const OnRequestCallBack& on_fed,
          const OnRequestCallBack& on_washed, Indicator indicator = Indicator::None);

// Applies a successful answer: the creature, the item's stack and the counters. Gives the
// creature's record. The caller takes the experience last, so that a new level follows the thanks.
std::shared_ptr<NubiUnit> Apply(const WireObject& answer, int item_id);

// The floating gain, and the lather of a wash, at a world position.
void ShowGain(int item_id, Vec2 position);
// The same at a creature in a room, with its thanks. Nothing while the room is hidden.
void Delight(RoomCreature& creature, int item_id);

}  // namespace Care
}  // namespace zv
