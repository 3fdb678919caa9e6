/*
 * Checks that what a table cell names exists, by looking up its kind and name together in the set
 * that Add fills. A miss throws an error that carries the row's place.
 */
#include "tools/pack/catalog.h"

#include <fmt/core.h>

namespace zv::pack {
namespace {

// In the order of Target.
constexpr std::string_view kTargetWords[] = {
    "sprite", "sound",      "file",         "string",       "item",          "species",
    "head",   "market row", "market group", "effect group", "dialogue group"};

}  // namespace

void Catalog::Require(const TsvRow& row, std::string_view column, Target target) const {
  RequireKey(row, column, target, row.RequiredText(column));
}

void Catalog::RequireIfSet(const TsvRow& row, std::string_view column, Target target) const {
  const std::string key = row.Text(column);
  // Just the exact text "0" counts as nothing.
  if (!key.empty() && key != "0") RequireKey(row, column, target, key);
}

void Catalog::RequireKey(const TsvRow& row, std::string_view column, Target target,
                         const std::string& key) const {
  // Keys compare as text: an id added as 7 is found as "7", but not as "07".
  if (keys_.contains({target, key})) return;
  throw ContentError(row.place, fmt::format("{} names the {} {}, which does not exist", column,
                                            kTargetWords[static_cast<int>(target)], key));
}

}  // namespace zv::pack
