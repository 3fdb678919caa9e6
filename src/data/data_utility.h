#pragma once

#include <optional>

#include "data/util.h"

// Texts to records and back. Reading is lenient: see Util::toObject.
namespace zv::DataUtility {

// A record for each object of a JSON array; none when the text holds no array.
template <Util::Record T>
std::optional<std::vector<T>> DeserializeList(std::string_view text) {
  const JsonValue value = JsonValue::Parse(text);
  const auto* list = value.As<JsonValue::List>();
  if (!list) return std::nullopt;
  std::vector<T> records;
  records.reserve(list->size());
  for (const JsonValue& element : *list) {
    if (element.As<JsonValue::Map>()) Util::toObject(records.emplace_back(), element);
  }
  return records;
}

// Replaces `target` by the record of a JSON object. Any other text leaves it, and gives false.
template <Util::Record T>
bool DeserializeObject(std::string_view text, T& target) {
  return Util::convertObject(JsonValue::Parse(text), target);
}

template <Util::Record T>
bool DeserializeObject(std::string_view text, std::vector<T>& target) {
  auto records = DeserializeList<T>(text);
  if (records) target = std::move(*records);
  return records.has_value();
}

template <class T>
std::string SerializeObject(const T& object) {
  return Util::ToValue(object).Dump();
}

inline std::vector<std::uint8_t> StringToUTF8ByteArray(std::string_view text) {
  return {text.begin(), text.end()};
}

}  // namespace zv::DataUtility
