/*
 * Reads table rows that are identified by number, and converts their cells to typed fields.
 * ReadKeyedRows gathers the rows of several files; the ReadCell overloads are picked by the
 * field's type, so a new field type needs another overload.
 */
#include "tools/pack/rows.h"

#include <fmt/core.h>

#include "tools/pack/unique_keys.h"

namespace zv::pack {

std::vector<TsvRow> ReadKeyedRows(const Paths& sources,
                                  const std::vector<std::string_view>& columns) {
  std::vector<TsvRow> rows;
  // Shared by all sources, so an ID repeated in another file is caught too.
  UniqueKeys ids("id");
  for (const Path& source : sources) {
    for (TsvRow& row : ReadTsv(source, columns)) {
      row.RequiredText("ID");
      // Added as a number, not as written.
      ids.Add(std::to_string(row.Number("ID")), row.place);
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

void ReadCell(const TsvRow& row, std::string_view column, int& field) {
  field = row.Number(column);
}

void ReadCell(const TsvRow& row, std::string_view column, bool& field) {
  const std::string text = row.Text(column);
  // An empty cell counts as false.
  field = text == "1" || text == "true";
  if (field || text.empty() || text == "0" || text == "false") return;
  throw ContentError(row.place, fmt::format("{} is \"{}\", not true or false", column, text));
}

void ReadCell(const TsvRow& row, std::string_view column, std::string& field) {
  field = row.Text(column);
}

}  // namespace zv::pack
