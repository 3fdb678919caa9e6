#pragma once

#include <string>
#include <vector>

#include "data/rows/codes.h"
#include "data/rows/effect_data.h"
#include "data/rows/ids.h"
#include "data/rows/item_data.h"
#include "data/rows/market_data.h"
#include "data/rows/npc_data.h"
#include "data/rows/string_table_data.h"

namespace zv::server {

// The packed tables that the client also has. Asking for a row that is not there refuses the
// request.
class Tables {
 public:
  // Throws runtime_error if a table cannot be read.
  explicit Tables(std::string content_dir);

  const ItemData& Item(int id) const;
  const NpcData& Species(int id) const;
  const MarketData& Market(int id) const;
  const EffectData& Effect(int id) const;
  // These also refuse a row of another group, since the client chooses the id.
  const MarketData& Market(int id, int group) const;
  const EffectData& Effect(int id, int group) const;

  // In table order.
  std::vector<MarketData> MarketGroup(int group) const;
  std::vector<EffectData> EffectGroup(int group) const;

  const std::string& Text(int id, int language) const;

 private:
  std::string content_dir_;
  std::vector<ItemData> items_;
  std::vector<NpcData> species_;
  std::vector<MarketData> market_;
  std::vector<EffectData> effects_;
  mutable std::vector<StringTableData> texts_;  // The largest, and only mail needs it: read late.
};

// The file as the client downloads it. Throws runtime_error if it is missing.
std::string ReadPackedTable(const std::string& content_dir, const std::string& name);

}  // namespace zv::server
