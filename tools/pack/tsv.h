#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/source.h"

namespace zv::pack {

struct TsvRow {
  Place place;
  // By column name. Empty cells are left out.
  std::map<std::string, std::string, std::less<>> cells;

  // Empty for an empty cell.
  std::string Text(std::string_view column) const;
  std::string RequiredText(std::string_view column) const;
  // Fails on anything but a whole number or an empty cell.
  int Number(std::string_view column, int if_empty = 0) const;
};

// Reads tab-separated rows under a header that names any of `columns`, in any order. Blank lines
// and lines that start with # are skipped.
std::vector<TsvRow> ReadTsv(const Path& file, const std::vector<std::string_view>& columns);

}  // namespace zv::pack
