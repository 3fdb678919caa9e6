#pragma once

#include <set>
#include <vector>

#include "platform/wire/wire_object.h"
#include "server/game/transaction.h"

// The records that several answers carry, as the client reads them.
namespace zv::server {

WireObject CreatureView(const Transaction& tx, const Account& owner, const Creature& creature);
WireArray CreaturesView(const Transaction& tx, const Account& owner);
// The new total of an item or a currency.
WireObject StackView(const Account& account, int item_id);
WireObject DecorationView(const Decoration& decoration);
WireObject SubHomeView(const SubHome& sub_home);
WireObject AchievementsView(const Achievements& counters);
void PutDroppings(WireObject& object, const Droppings& droppings);

WireArray ArrayOf(const auto& records, const auto& view) {
  WireArray array;
  for (const auto& record : records) array.push_back(view(record));
  return array;
}

inline std::vector<int> IntsOf(const std::set<int>& ids) {
  return {ids.begin(), ids.end()};
}

}  // namespace zv::server
