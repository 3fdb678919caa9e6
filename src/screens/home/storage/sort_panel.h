#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace zv {

class Label;

// `key` takes a record. Those with equal keys keep their order, in both directions.
template <class Records, class Key>
Records SortedBy(Records records, Key key, bool descending) {
  std::stable_sort(records.begin(), records.end(), [&](const auto& a, const auto& b) {
    return std::invoke(key, descending ? *b : *a) < std::invoke(key, descending ? *a : *b);
  });
  return records;
}

// Lets the player choose a bag's sort rule and direction. A button is named after its rule.
class SortPanel : public Component {
 public:
  // `rule` and `direction` are fields of the save record.
  void Wake(int& rule, int& direction, std::function<void()> on_changed);
  void Show();
  void CloseSortPanel() { SetActive(false); }

 private:
  friend Reflect<SortPanel>;

  void ClickSortBt(Node& button);
  void ClickSortDirBt();
  void SetSortBt();
  void SetSortDirBt();

  Label* _sortTitle = nullptr;
  Label* _sortDirText = nullptr;
  std::vector<Node*> _sortBt;
  Node* _sortDirBt = nullptr;

  int* rule_ = nullptr;
  int* direction_ = nullptr;
  std::function<void()> on_changed_;
};

}  // namespace zv
