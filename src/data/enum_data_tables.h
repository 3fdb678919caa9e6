#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

namespace zv {

enum class EnumDataTables {
  None,
  ItemData,
  NpcData,
  StringData,
  MarketData,
  EffectData,
  DialogueData,
  MissionData,
  StageData,
};

// The kinds that name a file, in the order in which they are loaded.
inline constexpr std::array kDataTables = {
    EnumDataTables::ItemData,    EnumDataTables::NpcData,    EnumDataTables::StringData,
    EnumDataTables::MarketData,  EnumDataTables::EffectData, EnumDataTables::DialogueData,
    EnumDataTables::MissionData, EnumDataTables::StageData,
};

// By value.
std::span<const std::string_view> MemberNames(EnumDataTables);

// What a kind of table is bound to: its row type and the name of its file.
class EnumClassValue {
 public:
  EnumClassValue() = default;
  explicit EnumClassValue(const std::type_info* class_type, std::string_view file_name = {});

  // False for a value that is no member.
  static bool Retrieve(EnumDataTables kind, EnumClassValue& attribute);
  static std::string GetFileName(EnumDataTables kind);
  static const std::type_info* GetClassType(EnumDataTables kind);
  // `None` unless the name matches exactly.
  static EnumDataTables GetEnumDataTables(std::string_view name);

  const std::string& FileName() const { return _fileName; }
  const std::type_info* ClassType() const { return _classType; }

 private:
  std::string _fileName;
  const std::type_info* _classType = nullptr;
};

}  // namespace zv
