#pragma once

#include <algorithm>
#include <vector>

namespace zv {

// Ids in the order in which they were added.
struct IdList : std::vector<int> {
  using vector::vector;

  bool Contains(int id) const { return std::find(begin(), end(), id) != end(); }
  void AddOnce(int id) {
    if (!Contains(id)) push_back(id);
  }
  void Remove(int id) { erase(std::remove(begin(), end(), id), end()); }
};

}  // namespace zv
