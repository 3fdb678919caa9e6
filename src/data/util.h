#pragma once

#include <array>
#include <span>
#include <type_traits>
#include <typeinfo>

#include "platform/json/json_value.h"

// Moves values between parsed JSON and records. A record lists its fields in VisitFields, and an
// enumeration its members in a free function `MemberNames(Enum)`.
namespace zv::Util {

template <class T>
concept Record = requires(T record) {
  record.VisitFields([](const char*, auto&) {});
};

// Each tells whether the value could be converted; when not, the member is left as it was.
bool convertObject(const JsonValue& value, int& member);
bool convertObject(const JsonValue& value, std::int64_t& member);
bool convertObject(const JsonValue& value, float& member);
bool convertObject(const JsonValue& value, bool& member);
bool convertObject(const JsonValue& value, std::string& member);
template <class Enum>
requires std::is_enum_v<Enum>
bool convertObject(const JsonValue& value, Enum& member);
template <Record T>
bool convertObject(const JsonValue& value, T& member);
template <class T>
bool convertObject(const JsonValue& value, std::vector<T>& member);
template <class T, std::size_t Size>
bool convertObject(const JsonValue& value, std::array<T, Size>& member);

// A record that must tell a member left out, or null, from an empty one hears of each member that
// its map filled.
template <class T>
concept NotesFilled = requires(T record, std::string_view name) {
  record.NoteFilled(name);
};

bool ConvertMember(const JsonValue& value, std::span<const std::string_view> names, int& number);
void LogFailure(const std::type_info& record, std::string_view field);

// Fills the fields that the map names. One that cannot be converted is logged and keeps its value,
// and the result is then false.
template <Record T>
bool toObject(T& target, const JsonValue& map) {
  bool whole = true;
  target.VisitFields([&](std::string_view name, auto& field) {
    const JsonValue* value = map.Find(name);
    if (!value || value->IsAbsent()) return;
    if (convertObject(*value, field)) {
      if constexpr (NotesFilled<T>) target.NoteFilled(name);
      return;
    }
    LogFailure(typeid(T), name);
    whole = false;
  });
  return whole;
}

template <class Enum>
requires std::is_enum_v<Enum>
bool convertObject(const JsonValue& value, Enum& member) {
  int number = 0;
  if (!ConvertMember(value, MemberNames(member), number)) return false;
  member = static_cast<Enum>(number);
  return true;
}

template <Record T>
bool convertObject(const JsonValue& value, T& member) {
  if (!value.As<JsonValue::Map>()) return false;
  member = T();
  toObject(member, value);
  return true;
}

template <class T>
bool convertObject(const JsonValue& value, std::vector<T>& member) {
  const auto* list = value.As<JsonValue::List>();
  if (!list) return false;
  std::vector<T> elements(list->size());
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (!(*list)[i].IsAbsent() && !convertObject((*list)[i], elements[i])) return false;
  }
  member = std::move(elements);
  return true;
}

template <class T, std::size_t Size>
bool convertObject(const JsonValue& value, std::array<T, Size>& member) {
  std::vector<T> elements;
  if (!convertObject(value, elements)) return false;
  elements.resize(Size);
  std::move(elements.begin(), elements.end(), member.begin());
  return true;
}

// The way back, for a scalar, a record or a list of either.
template <class T>
JsonValue ToValue(const T& member) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return {member};
  } else if constexpr (std::is_floating_point_v<T>) {
    return {static_cast<double>(member)};
  } else if constexpr (std::is_scalar_v<T>) {
    return {static_cast<std::int64_t>(member)};
  } else if constexpr (Record<T>) {
    JsonValue::Map map;
    // VisitFields serves readers too, so it has no const form.
    const_cast<T&>(member).VisitFields([&](const char* name, const auto& field) {
      map.push_back({name, ToValue(field)});
    });
    return {std::move(map)};
  } else {
    JsonValue::List list;
    for (const auto& element : member) list.push_back(ToValue(element));
    return {std::move(list)};
  }
}

}  // namespace zv::Util
