/*
 * Reads the packed JSON tables into vectors of rows and finds rows by id or by group. The
 * constructor loads all but the strings, so a missing or damaged table stops the start, while the
 * strings wait for the first call of Text. Lookups by id throw a Refusal when no row fits; a
 * failed load throws runtime_error, which a request reports as a server fault.
 */
#include "server/game/tables.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/wire/packed_file.h"
#include "server/model/errors.h"
#include "server/storage/content_files.h"

namespace zv::server {
namespace {

template <class Row>
std::vector<Row> Load(const std::string& content_dir, const std::string& name) {
  const auto text = UnpackLzma(ReadPackedTable(content_dir, name));
  if (!text) throw std::runtime_error("the table " + name + " is damaged");
  std::vector<Row> rows;
  for (const auto& object : nlohmann::json::parse(*text)) {
    // The row type names its fields and lends a reference to each. A key that the object lacks
    // leaves its field at the initial value.
    rows.emplace_back().VisitFields([&](const char* key, auto& field) {
      if (const auto value = object.find(key); value != object.end()) value->get_to(field);
    });
  }
  return rows;
}

template <class Row>
const Row& Find(const std::vector<Row>& rows, int id) {
  for (const Row& row : rows) {
    if (row.ID == id) return row;
  }
  throw Refusal{Error::kNotFound};
}

// The rows are copied. A group without rows gives an empty vector, not a refusal.
template <class Row>
std::vector<Row> Group(const std::vector<Row>& rows, int Row::*column, int group) {
  std::vector<Row> members;
  for (const Row& row : rows) {
    if (row.*column == group) members.push_back(row);
  }
  return members;
}

}  // namespace

std::string ReadPackedTable(const std::string& content_dir, const std::string& name) {
  auto packed = ReadContentFile(content_dir, "json/" + name);
  if (!packed) throw std::runtime_error("no table " + name + " in " + content_dir);
  // What is returned is the content of the optional, not a local variable, so without the move it
  // would be copied.
  return std::move(*packed);
}

// The folder is declared before the tables, so it is set by the time they load from it.
Tables::Tables(std::string content_dir)
    : content_dir_(std::move(content_dir)),
      items_(Load<ItemData>(content_dir_, "item")),
      species_(Load<NpcData>(content_dir_, "npc")),
      market_(Load<MarketData>(content_dir_, "market")),
      effects_(Load<EffectData>(content_dir_, "effects")) {}

const ItemData& Tables::Item(int id) const {
  return Find(items_, id);
}

const NpcData& Tables::Species(int id) const {
  return Find(species_, id);
}

const MarketData& Tables::Market(int id) const {
  return Find(market_, id);
}

const EffectData& Tables::Effect(int id) const {
  return Find(effects_, id);
}

const MarketData& Tables::Market(int id, int group) const {
  const MarketData& row = Market(id);
  Require(row.Page == group, Error::kNotFound);
  return row;
}

const EffectData& Tables::Effect(int id, int group) const {
  const EffectData& row = Effect(id);
  Require(row.Kind == group, Error::kNotFound);
  return row;
}

std::vector<MarketData> Tables::MarketGroup(int group) const {
  return Group(market_, &MarketData::Page, group);
}

std::vector<EffectData> Tables::EffectGroup(int group) const {
  return Group(effects_, &EffectData::Kind, group);
}

const std::string& Tables::Text(int id, int language) const {
  if (texts_.empty()) texts_ = Load<StringTableData>(content_dir_, "string");
  return Find(texts_, id).Content.at(language);
}

}  // namespace zv::server
