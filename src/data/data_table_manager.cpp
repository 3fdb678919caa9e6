/*
 * Holds the game's data tables and answers lookups in them. The texts are reached through
 * TextTables; the other tables go through GetTables, which first runs the deferred load, so that
 * the first reader pays for it. LoadIntoTable parses a text, replaces the rows of one table and
 * then records its state. The rows live in Tables, apart from the manager, which is why the
 * getters can be static.
 */
#include "data/data_table_manager.h"

#include <algorithm>

#include "data/data_table.h"
#include "data/rows/ids.h"
#include "data/table_reader.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "platform/text/translations.h"

namespace zv {
namespace {

struct Tables {
  DataTable<ItemData> _itemDatas;
  DataTable<NpcData> _npcData;
  DataTable<StringTableData> _stringDatas;
  DataTable<MarketData> _marketData;
  DataTable<EffectData> _effectData;
  DataTable<DialogueData> _dialogueData;
  DataTable<MissionData> _missionData;
  DataTable<StageData> _stageData;
  Once<> deferred;  // Loads the tables other than the texts.
};

// The texts never wait for the deferred tables.
Tables& TextTables() {
  return Engine::Local<Tables>();
}

Tables& GetTables() {
  Tables& tables = TextTables();
  // A loader that fills its tables through LoadIntoTable comes back here while it runs, so Run has
  // to bear being called from within itself.
  tables.deferred.Run();
  return tables;
}

// The files spell a line break as a backslash and an n; this makes it a real one in each language.
void ReplaceNewlineSymble(std::vector<StringTableData>& rows) {
  for (StringTableData& row : rows) {
    for (std::string& text : row.Content) text = Replace(text, "\\n", "\n");
  }
}

// For tables whose rows need no work after parsing. Texts take the overload below, which wins
// because it is no template.
template <class Row>
void Load(DataTable<Row>& table, std::string_view text) {
  table.Replace(TableReader::LoadData<Row>(text));
}

void Load(DataTable<StringTableData>& table, std::string_view text) {
  std::vector<StringTableData> rows = TableReader::LoadData<StringTableData>(text);
  ReplaceNewlineSymble(rows);
  table.Replace(std::move(rows));
  // Comes after Replace, so that the refresh finds the new rows.
  Translations::Refresh();
}

void Load(EnumDataTables kind, std::string_view text) {
  // For a table other than the texts, a pending deferred load runs first. Otherwise it would run
  // at the next read and replace the rows loaded here. Texts must not set it off.
  Tables& tables = kind == EnumDataTables::StringData ? TextTables() : GetTables();
  // Has no default, so that the compiler can warn when a new kind is not handled.
  switch (kind) {
    case EnumDataTables::ItemData:
      return Load(tables._itemDatas, text);
    case EnumDataTables::NpcData:
      return Load(tables._npcData, text);
    case EnumDataTables::StringData:
      return Load(tables._stringDatas, text);
    case EnumDataTables::MarketData:
      return Load(tables._marketData, text);
    case EnumDataTables::EffectData:
      return Load(tables._effectData, text);
    case EnumDataTables::DialogueData:
      return Load(tables._dialogueData, text);
    case EnumDataTables::MissionData:
      return Load(tables._missionData, text);
    case EnumDataTables::StageData:
      return Load(tables._stageData, text);
    case EnumDataTables::None:
      return Log::Info(" Table 類型({})尚未讀取", MemberNames(kind).front());
  }
}

}  // namespace

DataTableManager& DataTableManager::Instance() {
  return Engine::Local<DataTableManager>();
}

const ItemData& DataTableManager::GetItemData(int id) {
  return GetTables()._itemDatas.GetData(id);
}

const NpcData& DataTableManager::GetNpcData(int id) {
  return GetTables()._npcData.GetData(id);
}

const EffectData& DataTableManager::GetEffDataData(int id) {
  return GetTables()._effectData.GetData(id);
}

const MarketData& DataTableManager::GetMarketData(int id) {
  return GetTables()._marketData.GetData(id);
}

const MissionData& DataTableManager::GetMissionData(int id) {
  return GetTables()._missionData.GetData(id);
}

const StageData& DataTableManager::GetStageData(int id) {
  return GetTables()._stageData.GetData(id);
}

std::string DataTableManager::GetTableString(int id) {
  const int slot = GameMain::saveData().LanguageSet;
  // The slot comes from the save, so it is checked before it is used as an index; one out of range
  // gives an empty text.
  if (slot < 0 || slot >= kLanguageCount) return {};
  return TextTables()._stringDatas.GetData(id).Content[slot];
}

bool DataTableManager::IsContaintItem(int id) {
  return GetTables()._itemDatas.Contains(id);
}

bool DataTableManager::IsContainsMarket(int id) {
  return GetTables()._marketData.Contains(id);
}

std::vector<const ItemData*> DataTableManager::GetItemByKind(std::uint8_t kind) {
  return GetTables()._itemDatas.Where([&](const ItemData& row) {
    return row.Kind == kind && !(row.HasArt2D && row.Art2D.empty());
  });
}

// Compares the same field as GetItemByKind, but also keeps rows whose sprite is given as empty.
std::vector<const ItemData*> DataTableManager::GetItemByType(std::uint8_t kind) {
  return GetTables()._itemDatas.Where([&](const ItemData& row) { return row.Kind == kind; });
}

// Returns a copy of the list, so a reload, which clears the table's own, does not change what a
// caller holds.
std::vector<const ItemData*> DataTableManager::GetAllItemData() {
  return GetTables()._itemDatas.All();
}

std::vector<const MarketData*> DataTableManager::GetAllMarketData() {
  return GetTables()._marketData.All();
}

std::vector<const MarketData*> DataTableManager::GetMarketGroup(int page) {
  return GetTables()._marketData.Where([&](const MarketData& row) { return row.Page == page; });
}

std::vector<const NpcData*> DataTableManager::GetAllZovevuva() {
  // A Scale of 0 is what marks a species for the book.
  return GetTables()._npcData.Where([](const NpcData& row) { return row.Scale == 0; });
}

std::vector<const EffectData*> DataTableManager::GetEffectGroup(int kind) {
  return GetTables()._effectData.Where([&](const EffectData& row) { return row.Kind == kind; });
}

std::vector<const EffectData*> DataTableManager::GetAchiveGroup(int measure) {
  return GetTables()._effectData.Where([&](const EffectData& row) {
    // What ParmA means depends on the kind: here it is the measure, while for bosses it is the
    // stage.
    return row.Kind == EffectGroup::kAchievements && row.ParmA == measure;
  });
}

// If several bosses name the same stage, the first in the file is taken.
const EffectData* DataTableManager::GetBossData(std::uint16_t stage) {
  for (const EffectData* boss : GetEffectGroup(EffectGroup::kBosses)) {
    if (boss->ParmA == stage) return boss;
  }
  return nullptr;
}

std::vector<const DialogueData*> DataTableManager::GetDialogueGroup(int group_id) {
  return GetTables()._dialogueData.Where(
      [&](const DialogueData& row) { return row.Group == group_id; });
}

void DataTableManager::DeferTables(Once<> load) {
  // Uses TextTables because GetTables would run the very load that this one is to replace.
  TextTables().deferred = std::move(load);
}

void DataTableManager::LoadDeferredTables() {
  // Called only for its effect of running the deferred load.
  GetTables();
}

void DataTableManager::LoadIntoTable(EnumDataTables kind, std::string_view text) {
  Load(kind, text);
  // Set last, so that a load that throws does not mark the table as loaded.
  SetFileState(kind, ReadDataState::HaveLoad);
}

void DataTableManager::SetFileState(EnumDataTables kind, ReadDataState state) {
  DataState.at(static_cast<std::size_t>(kind)) = state;
}

int DataTableManager::RestUnloadTable() const {
  // Slot 0 is left out. ReadError counts as finished, so a failed table does not hold AllLoaded
  // back: Unload, Loading, ReadError and HaveLoad in four slots give 2.
  return std::count_if(DataState.begin() + 1, DataState.end(), [](ReadDataState state) {
    return state == ReadDataState::Unload || state == ReadDataState::Loading;
  });
}

float DataTableManager::GetLoadingProgress() const {
  // Only slots in Loading lower the figure; Unload does not, unlike in RestUnloadTable. The total
  // includes slot 0.
  return 1 - Ratio(std::ranges::count(DataState, ReadDataState::Loading), DataState.size());
}

}  // namespace zv
