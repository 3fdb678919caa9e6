/*
 * Reads a player's draw counts from the wire and works out how many free picks are left.
 */
#include "screens/social/store/gacha_counter.h"

#include "data/data_table_manager.h"
#include "platform/wire/wire_object.h"

namespace zv {

GachaCounter::GachaCounter(const WireObject& data)
    : gacha_id(data.GetInt("gacha_id")),
      am(data.GetInt("am")),
      free_sel(data.GetInt("free_sel")),
      remaing(data.GetInt("remaing")) {}

const MarketData& GachaCounter::GetData() const {
  return DataTableManager::GetMarketData(gacha_id);
}

int GachaCounter::GetRemaingFreeAmount() const {
  const int draws_per_pick = GetData().Rate;
  // With a Rate of 10, 25 draws and 1 pick taken, 25 / 10 - 1 leaves 1. A Rate of 0 returns before
  // the division.
  return draws_per_pick == 0 || am < draws_per_pick ? 0 : am / draws_per_pick - free_sel;
}

}  // namespace zv
