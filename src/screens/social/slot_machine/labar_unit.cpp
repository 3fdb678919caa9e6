/*
 * Derives the price of a spin and the player's means to pay it from the machine's market row.
 */
#include "screens/social/slot_machine/labar_unit.h"

#include "data/data_table_manager.h"
#include "platform/wire/wire_object.h"
#include "world/rules/currencies.h"

namespace zv {
namespace {

constexpr int kUnpayable = 999'999'999;

}  // namespace

LabarUnit::LabarUnit(const WireObject& data)
    : market_id(data.GetInt("market_id")), daily_count(data.GetInt("daily_count")) {}

const MarketData& LabarUnit::GetMarketData() const {
  return DataTableManager::GetMarketData(market_id);
}

// A step applies when its ParmA equals the day's count; if none does, the first step's ParmC is
// the price. With steps 0:10 and 1:20 and a ParmC of 50, count 1 costs 20 and count 7 costs 50.
int LabarUnit::GetCostValue() const {
  const auto schedule = DataTableManager::GetEffectGroup(GetMarketData().Price);
  for (const EffectData* step : schedule) {
    if (step->ParmA == daily_count) return step->ParmB;
  }
  return schedule.empty() ? kUnpayable : schedule.front()->ParmC;
}

int LabarUnit::GetCurrentCostAmount() const {
  return OwnedItems(GetMarketData().CoinType);
}

}  // namespace zv
