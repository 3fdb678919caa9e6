#pragma once

#include <cstdint>
#include <vector>

#include "data/enum_data_tables.h"
#include "data/rows/dialogue_data.h"
#include "data/rows/effect_data.h"
#include "data/rows/item_data.h"
#include "data/rows/market_data.h"
#include "data/rows/mission_data.h"
#include "data/rows/npc_data.h"
#include "data/rows/stage_data.h"
#include "data/rows/string_table_data.h"
#include "platform/base/once.h"

namespace zv {

enum class ReadDataState { Unload, Loading, ReadError, HaveLoad };

// The registry of the data tables. A row stays valid for the whole run, also after a reload. A
// missing id gives an empty row, and lists are in the order of the table's file.
class DataTableManager {
 public:
  static DataTableManager& Instance();

  static const ItemData& GetItemData(int id);
  static const NpcData& GetNpcData(int id);
  static const EffectData& GetEffDataData(int id);
  static const MarketData& GetMarketData(int id);
  static const MissionData& GetMissionData(int id);
  static const StageData& GetStageData(int id);
  // In the player's language, with its placeholders unreplaced.
  static std::string GetTableString(int id);

  static bool IsContaintItem(int id);
  static bool IsContainsMarket(int id);

  // Leaves out a row whose sprite is given as the empty text; one that leaves it out passes.
  static std::vector<const ItemData*> GetItemByKind(std::uint8_t kind);
  static std::vector<const ItemData*> GetItemByType(std::uint8_t kind);
  static std::vector<const ItemData*> GetAllItemData();
  static std::vector<const MarketData*> GetAllMarketData();
  static std::vector<const MarketData*> GetMarketGroup(int page);
  // The species of the collection book.
  static std::vector<const NpcData*> GetAllZovevuva();
  static std::vector<const EffectData*> GetEffectGroup(int kind);
  static std::vector<const EffectData*> GetAchiveGroup(int measure);
  // None when the stage has no boss.
  static const EffectData* GetBossData(std::uint16_t stage);
  static std::vector<const DialogueData*> GetDialogueGroup(int group_id);

  // Replaces a table by the rows of a JSON array.
  void LoadIntoTable(EnumDataTables kind, std::string_view text);
  // `load` fills the tables other than the texts. It runs before any of them is read, or when
  // asked to, whichever comes first; a later call replaces a load that has not run.
  void DeferTables(Once<> load);
  void LoadDeferredTables();
  void LoadAllTable() {}

  void SetFileState(EnumDataTables kind, ReadDataState state);
  int RestUnloadTable() const;
  bool AllLoaded() const { return RestUnloadTable() == 0; }
  float GetLoadingProgress() const;
  std::string ToString() const { return "DataTableManager:\nEnd Of DataTableManager\n"; }

  // By kind.
  std::array<ReadDataState, kDataTables.size() + 1> DataState{};
};

}  // namespace zv
