#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/tsv.h"

namespace zv::pack {

// The rows of all `sources` in order, each with an ID of its own.
std::vector<TsvRow> ReadKeyedRows(const Paths& sources,
                                  const std::vector<std::string_view>& columns);

void ReadCell(const TsvRow& row, std::string_view column, int& field);
void ReadCell(const TsvRow& row, std::string_view column, bool& field);
void ReadCell(const TsvRow& row, std::string_view column, std::string& field);

// A row of the game's type `Data`, and the line that it was read from.
template <class Data>
struct SourceRow : Data {
  TsvRow source;
};

// The columns are the fields of `Data`.
template <class Data>
std::vector<SourceRow<Data>> ReadRows(const Paths& sources) {
  std::vector<std::string_view> columns;
  Data().VisitFields([&](std::string_view name, auto&) { columns.push_back(name); });

  std::vector<SourceRow<Data>> rows;
  for (const TsvRow& source : ReadKeyedRows(sources, columns)) {
    SourceRow<Data>& row = rows.emplace_back();
    row.source = source;
    row.VisitFields([&](std::string_view name, auto& field) { ReadCell(source, name, field); });
  }
  return rows;
}

}  // namespace zv::pack
