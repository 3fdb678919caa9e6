#pragma once

#include <vector>

#include "data/rows/dialogue_data.h"
#include "data/rows/effect_data.h"
#include "data/rows/item_data.h"
#include "data/rows/market_data.h"
#include "data/rows/mission_data.h"
#include "data/rows/npc_data.h"
#include "tools/pack/catalog.h"
#include "tools/pack/rows.h"

namespace zv::pack {

// The rows that name other things, and all that they could name.
struct Content {
  std::vector<SourceRow<ItemData>> items;
  std::vector<SourceRow<NpcData>> species;
  std::vector<SourceRow<MarketData>> market;
  std::vector<SourceRow<EffectData>> effects;
  std::vector<SourceRow<DialogueData>> dialogue;
  std::vector<SourceRow<MissionData>> missions;
  Catalog catalog;
};

// `files` are the tables' sources and everything packed into `packed_dir`. Fails when two atlases
// hold a sprite of the same name.
Content ReadContent(const Path& packed_dir, const Paths& files);

}  // namespace zv::pack
