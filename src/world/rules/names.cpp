/*
 * Checks a typed name against a rule and shows at most one hint, for the first objection found.
 */
#include "world/rules/names.h"

#include <optional>

#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/overlay/ui_common.h"
#include "platform/base/utf8.h"

namespace zv {
namespace {

constexpr int kBadSymbolsText = 105;
constexpr int kEmptyNameText = 106;
constexpr int kTooLongText = 146;

std::optional<std::string> Objection(std::string_view name, const NameRule& rule) {
  if (name.empty()) return Text(kEmptyNameText);
  const bool bad_symbols = !CommonFunction::CheckStrValidate(name);
  // The limit itself is allowed: with a max_length of 8, 8 units pass and 9 do not. A character
  // outside the basic plane counts as 2.
  const bool too_long = Utf8::Utf16Length(name) > rule.max_length;
  // A name with both faults falls through to the length hint unless symbols_first is set.
  if (bad_symbols && (rule.symbols_first || !too_long)) return Text(kBadSymbolsText);
  if (too_long) return rule.yellow_length_hint ? Yellow(Text(kTooLongText)) : Text(kTooLongText);
  return std::nullopt;
}

}  // namespace

bool CheckName(std::string_view name, const NameRule& rule) {
  const std::optional<std::string> objection = Objection(name, rule);
  if (objection) UI_Common::Inst().ShowCommonHint(*objection);
  return !objection;
}

}  // namespace zv
