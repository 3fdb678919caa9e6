/*
 * Ties each kind of table to its row type and file name through arrays indexed by the enum's
 * value. Lookups by kind copy an entry into an EnumClassValue; the lookup by name tries the kinds
 * in turn.
 */
#include "data/enum_data_tables.h"

#include "data/data_table_manager.h"
#include "platform/base/ascii.h"

namespace zv {
namespace {

struct Binding {
  const std::type_info* class_type;
  std::string_view file_name;
};

// Must follow the enum's order, since the value is the index: ItemData is 1 and finds "item". The
// first entry fills the place of None.
constexpr Binding kBindings[] = {
    {nullptr, ""},
    {&typeid(ItemData), "item"},
    {&typeid(NpcData), "npc"},
    {&typeid(StringTableData), "string"},
    {&typeid(MarketData), "market"},
    {&typeid(EffectData), "effects"},
    {&typeid(DialogueData), "dialogue"},
    {&typeid(MissionData), "mission"},
    {&typeid(StageData), "stage"},
};

constexpr std::string_view kNames[] = {"None",         "ItemData",    "NpcData",
                                       "StringData",   "MarketData",  "EffectData",
                                       "DialogueData", "MissionData", "StageData"};

// For a value that is no member Retrieve leaves the attribute as built, so the callers get an
// empty name and a null type.
EnumClassValue AttributeOf(EnumDataTables kind) {
  EnumClassValue attribute;
  EnumClassValue::Retrieve(kind, attribute);
  return attribute;
}

}  // namespace

std::span<const std::string_view> MemberNames(EnumDataTables) {
  return kNames;
}

EnumClassValue::EnumClassValue(const std::type_info* class_type, std::string_view file_name)
    : _fileName(AsciiLower(file_name)), _classType(class_type) {}

bool EnumClassValue::Retrieve(EnumDataTables kind, EnumClassValue& attribute) {
  const auto index = static_cast<std::size_t>(kind);
  // A negative value becomes a huge index in the cast, so this one test covers both ends.
  if (index >= std::size(kBindings)) return false;
  attribute = EnumClassValue(kBindings[index].class_type, kBindings[index].file_name);
  return true;
}

std::string EnumClassValue::GetFileName(EnumDataTables kind) {
  return AttributeOf(kind).FileName();
}

const std::type_info* EnumClassValue::GetClassType(EnumDataTables kind) {
  return AttributeOf(kind).ClassType();
}

// The stored names are in lower case but the argument is compared as given: "item" finds ItemData,
// "Item" gives None.
EnumDataTables EnumClassValue::GetEnumDataTables(std::string_view name) {
  for (const EnumDataTables kind : kDataTables) {
    if (GetFileName(kind) == name) return kind;
  }
  return EnumDataTables::None;
}

}  // namespace zv
