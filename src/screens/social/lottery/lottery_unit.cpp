/*
 * Reads a drawn cell from the server's object, and finds its prize in the market table by
 * `market_id`.
 */
#include "screens/social/lottery/lottery_unit.h"

#include "data/data_table_manager.h"
#include "platform/wire/wire_object.h"

namespace zv {

LotteryUnit::LotteryUnit(const WireObject& data)
    : id(data.GetInt("id")),
      idx(data.GetInt("idx")),
      market_id(data.GetInt("market_id")),
      state(data.GetInt("state")),
      gropid(data.GetInt("gropid")) {}

const MarketData& LotteryUnit::GetData() const {
  return DataTableManager::GetMarketData(market_id);
}

}  // namespace zv
