#pragma once

#include "data/data_table_manager.h"
#include "platform/wire/wire_object.h"

namespace zv {

// One offer of the exchange, which can be taken once until the list is reset.
struct ExchangeStruct {
  static constexpr int kSoldOut = 2;

  ExchangeStruct() = default;
  explicit ExchangeStruct(const WireObject& data)
      : id(data.GetInt("id")), market_id(data.GetInt("market_id")), state(data.GetInt("state")) {}

  // A reward for `Price` of the item `Rate`.
  const MarketData& GetData() const { return DataTableManager::GetMarketData(market_id); }
  bool IsSoldOut() const { return state == kSoldOut; }

  int id = 0;
  int market_id = 0;
  int state = 0;
};

}  // namespace zv
