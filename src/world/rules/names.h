#pragma once

#include <limits>
#include <string_view>

namespace zv {

struct NameRule {
  int max_length = std::numeric_limits<int>::max();  // In UTF-16 units.
  bool symbols_first = false;  // Which hint a name gets that is too long and has symbols too.
  bool yellow_length_hint = true;
};

// Whether a typed name may be sent. If not, the common hint tells the player why.
bool CheckName(std::string_view name, const NameRule& rule);

}  // namespace zv
