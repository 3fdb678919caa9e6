#include "frame/save_text.h"

#include "data/data_utility.h"

namespace zv::SaveText {

bool Read(std::string_view text, PlayerSaveData& data) {
  // What follows the record would be lost at the next save.
  const JsonValue value = JsonValue::ParseWhole(text);
  return value.As<JsonValue::Map>() && Util::toObject(data, value);
}

std::string Write(const PlayerSaveData& data) {
  return DataUtility::SerializeObject(data);
}

}  // namespace zv::SaveText
