/*
 * Turns source rows into JSON, compresses the dump with LZMA and writes it to the output path.
 * PackTable picks the row type by the output's file name, and PackStrings goes through ReadTexts
 * and also writes a list of ids. Reading and checking come before the first write, so a content
 * error leaves the old output untouched.
 */
#include "tools/pack/tables.h"

#include <nlohmann/json.hpp>

#include "data/rows/dialogue_data.h"
#include "data/rows/effect_data.h"
#include "data/rows/item_data.h"
#include "data/rows/market_data.h"
#include "data/rows/mission_data.h"
#include "data/rows/npc_data.h"
#include "data/rows/stage_data.h"
#include "platform/wire/packed_file.h"
#include "tools/pack/rows.h"
#include "tools/pack/texts.h"

namespace zv::pack {
namespace {

using Json = nlohmann::json;

template <class Data>
Json RowsAsJson(const Paths& sources) {
  Json rows = Json::array();
  for (SourceRow<Data>& row : ReadRows<Data>(sources)) {
    Json& object = rows.emplace_back();
    row.VisitFields([&](const char* name, const auto& field) {
      // Tests the source cell, not the value: a written 0 is kept, while an empty cell leaves its
      // key out.
      if (row.source.cells.contains(name)) object[name] = field;
    });
  }
  return rows;
}

// `name` is the whole file name, extension included, so "item" matches but "item.bin" would not.
// The error is placed at the first source.
Json TableAsJson(const std::string& name, const Paths& sources) {
  if (name == "item") return RowsAsJson<ItemData>(sources);
  if (name == "npc") return RowsAsJson<NpcData>(sources);
  if (name == "market") return RowsAsJson<MarketData>(sources);
  if (name == "effects") return RowsAsJson<EffectData>(sources);
  if (name == "dialogue") return RowsAsJson<DialogueData>(sources);
  if (name == "mission") return RowsAsJson<MissionData>(sources);
  if (name == "stage") return RowsAsJson<StageData>(sources);
  throw ContentError({sources.at(0)}, "there is no table " + name);
}

}  // namespace

void PackTable(const Path& output, const Paths& sources) {
  WriteFile(output, PackLzma(TableAsJson(output.filename(), sources).dump()));
}

void PackStrings(const Path& output, const Paths& sources) {
  Json rows = Json::array();
  std::string ids;
  for (StringTableData& text : ReadTexts(sources)) {
    Json& object = rows.emplace_back();
    // Unlike RowsAsJson, this writes every visited field.
    text.VisitFields([&](const char* name, const auto& field) { object[name] = field; });
    ids += std::to_string(text.ID) + "\n";
  }
  WriteFile(output, PackLzma(rows.dump()));
  // Replaces an extension if there is one: both "texts" and "texts.bin" give "texts.ids".
  WriteFile(Path(output).replace_extension(".ids"), ids);
}

}  // namespace zv::pack
