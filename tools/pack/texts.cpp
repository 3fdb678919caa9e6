/*
 * Reads the rows of translated texts and checks each across its languages before returning them. A
 * missing translation is reported ahead of any placeholder mismatch, because RequiredText runs for
 * all languages first.
 */
#include "tools/pack/texts.h"

#include <fmt/core.h>

#include "tools/pack/rows.h"

namespace zv::pack {
namespace {

// In the order of StringTableData::Content.
constexpr std::array<std::string_view, kLanguageCount> kLanguages = {"Tw", "Jp", "En", "Cn"};
// Each is searched for as a plain substring.
constexpr std::string_view kPlaceholders[] = {"%a", "%b", "%s", "%u", "%n", "%v", "%c"};

// Order and repeats are each language's own affair.
void CheckPlaceholder(const TsvRow& row, std::string_view placeholder) {
  // Each keeps the last language of its kind. With %s in Tw and En only, they end as En and Cn,
  // and the error reads "En has %s but Cn has not".
  std::string_view with, without;
  for (std::string_view language : kLanguages) {
    (row.Text(language).find(placeholder) != std::string::npos ? with : without) = language;
  }
  // One stays empty when the languages agree, whether all have the placeholder or none.
  if (with.empty() || without.empty()) return;
  throw ContentError(row.place,
                     fmt::format("{} has {} but {} has not", with, placeholder, without));
}

}  // namespace

std::vector<StringTableData> ReadTexts(const Paths& sources) {
  std::vector<std::string_view> columns(kLanguages.begin(), kLanguages.end());
  columns.push_back("ID");

  std::vector<StringTableData> texts;
  for (const TsvRow& row : ReadKeyedRows(sources, columns)) {
    StringTableData& text = texts.emplace_back();
    text.ID = row.Number("ID");
    for (int i = 0; i < kLanguageCount; ++i) text.Content[i] = row.RequiredText(kLanguages[i]);
    for (std::string_view placeholder : kPlaceholders) CheckPlaceholder(row, placeholder);
  }
  return texts;
}

}  // namespace zv::pack
