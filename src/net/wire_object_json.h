#pragma once

// Apart from wire_object_util.h, so that the screens need not compile the JSON binder.

#include "data/data_utility.h"
#include "net/wire_object_util.h"

namespace zv {

template <class T>
T WireObjectUtil::GetJsonData(const WireObject& answer, std::string_view key) {
  T record{};
  DataUtility::DeserializeObject(answer.GetText(key), record);
  return record;
}

}  // namespace zv
