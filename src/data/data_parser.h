#pragma once

#include "data/data_utility.h"

namespace zv {

// Rows wrapped in one JSON object.
template <class Row>
struct DataParser {
  std::vector<Row> datas;

  std::string ToJson() const { return DataUtility::SerializeObject(*this); }

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("datas", datas);
  }
};

// Texts that can be attached to the member of an enumeration, as EnumClassValue is.
struct StringValue {
  std::string Value;
};

struct DoubleStringValue {
  std::string Kind;
  std::string Content;
};

}  // namespace zv
