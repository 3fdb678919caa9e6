#pragma once

#include <array>
#include <string>

#include "data/rows/data_id_interface.h"

namespace zv {

inline constexpr int kLanguageCount = 4;

// One display text in every language.
struct StringTableData : DataIDInterFace {
  std::array<std::string, kLanguageCount>
      Content;  // Traditional Chinese, Japanese, English, Simplified Chinese.

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("ID", ID);
    visit("Content", Content);
  }
};

}  // namespace zv
