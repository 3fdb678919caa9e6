/*
 * Reads tab-separated files into rows that map column names to cells. The first line that is not
 * skipped becomes the header, and later ones are matched to it by position. Empty cells are never
 * stored, and the TsvRow getters rely on this to tell a missing value from a given one.
 */
#include "tools/pack/tsv.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/utf8.h"

namespace zv::pack {
namespace {

bool IsSkipped(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos || line.starts_with('#');
}

// Columns absent from the header pass here; they show up later as empty cells.
void CheckHeader(const std::vector<std::string>& header,
                 const std::vector<std::string_view>& columns, const Place& place) {
  for (const std::string& name : header) {
    if (std::ranges::find(columns, name) == columns.end()) {
      throw ContentError(place, fmt::format("unknown column \"{}\"", name));
    }
    if (std::ranges::count(header, name) > 1) {
      throw ContentError(place, fmt::format("repeated column \"{}\"", name));
    }
  }
}

TsvRow MakeRow(const std::vector<std::string>& header, const std::vector<std::string>& cells,
               const Place& place) {
  TsvRow row{place};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Comes before the range check, so surplus tabs at the end of a line do no harm: under three
    // columns, an empty fourth cell passes and a filled one fails.
    if (cells[i].empty()) continue;
    if (i >= header.size()) throw ContentError(place, "more cells than the header has columns");
    row.cells[header[i]] = cells[i];
  }
  return row;
}

}  // namespace

std::string TsvRow::Text(std::string_view column) const {
  const auto cell = cells.find(column);
  return cell == cells.end() ? std::string() : cell->second;
}

std::string TsvRow::RequiredText(std::string_view column) const {
  if (!cells.contains(column)) throw ContentError(place, fmt::format("{} is missing", column));
  return Text(column);
}

int TsvRow::Number(std::string_view column, int if_empty) const {
  const std::string text = Text(column);
  // Only an empty cell gets the default; text that is no number throws.
  if (text.empty()) return if_empty;
  if (const auto number = ParseInt(text)) return *number;
  throw ContentError(place, fmt::format("{} is \"{}\", not a whole number", column, text));
}

std::vector<TsvRow> ReadTsv(const Path& file, const std::vector<std::string_view>& columns) {
  std::vector<std::string> header;
  std::vector<TsvRow> rows;
  // Starts at 0 because the loop counts before it does anything else, skipped lines included, so
  // errors show the file's real line numbers.
  Place place{file, 0};
  for (std::string& line : Split(ReadFile(file), '\n')) {
    ++place.line;
    // Must come before the skip test and the split, or a blank CRLF line would count as data and
    // the last cell would end in '\r'.
    if (line.ends_with('\r')) line.pop_back();
    if (IsSkipped(line)) continue;
    if (Utf8::Repair(line) != line) throw ContentError(place, "not UTF-8");
    // An empty header means none has been read yet. A file with nothing but skipped lines gives no
    // rows and no error.
    if (header.empty()) {
      header = Split(line, '\t');
      CheckHeader(header, columns, place);
    } else {
      rows.push_back(MakeRow(header, Split(line, '\t'), place));
    }
  }
  return rows;
}

}  // namespace zv::pack
