#pragma once

#include "data/data_table_manager.h"
#include "data/rows/codes.h"
#include "platform/wire/wire_object.h"

namespace zv {

// One slot of the shop.
struct MarketItem {
  explicit MarketItem(const WireObject& data)
      : index(data.GetInt("index")),
        id(data.GetInt("id")),
        buy(data.GetInt("buy")),
        am(data.GetInt("am")),
        coinType(data.GetInt("coinType")) {}

  const MarketData& GetData() const { return DataTableManager::GetMarketData(id); }
  const ItemData& GetItem() const { return DataTableManager::GetItemData(GetData().Item); }
  int AvalibleAmount() const { return am - buy; }
  bool IsAdvert() const { return coinType == Coin::kAdvert; }

  int index;  // What a purchase names it by, until the next restock.
  int id;     // The offer.
  int buy;    // Units sold.
  int am;     // Units in all.
  int coinType;
};

}  // namespace zv
