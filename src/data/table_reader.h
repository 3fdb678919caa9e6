#pragma once

#include <map>

#include "data/data_utility.h"
#include "platform/base/log.h"

// The ways to read the text of a table.
namespace zv::TableReader {

// None when the text holds anything but an array.
template <class Row>
std::optional<std::vector<Row>> DeserializeJsonString(std::string_view text) {
  return DataUtility::DeserializeList<Row>(text);
}

template <class Row>
std::vector<Row> LoadData(std::string_view text) {
  if (text.empty()) Log::Info(" json String is empty");
  std::vector<Row> rows;
  DataUtility::DeserializeObject(text, rows);
  return rows;
}

// Keyed by the named field, of whose values the first counts. None for the empty text.
template <class Key, class Row>
std::optional<std::map<Key, Row>> LoadData(std::string_view key_field_name, std::string_view text) {
  std::vector<Row> rows = LoadData<Row>(text);
  if (text.empty()) return std::nullopt;

  Row current;
  const Key* key = nullptr;
  bool exists = false;
  current.VisitFields([&]<class Field>(std::string_view name, [[maybe_unused]] Field& field) {
    if (name != key_field_name) return;
    exists = true;
    if constexpr (std::is_same_v<Field, Key>) key = &field;
  });

  std::map<Key, Row> table;
  if (!key) {
    Log::Write(LogType::Error,
               exists ? "指定的KeyField type跟KeyType不同" : "指定的KeyField不存在");
    return table;
  }
  for (Row& row : rows) {
    current = std::move(row);
    table.emplace(*key, current);
  }
  return table;
}

}  // namespace zv::TableReader
