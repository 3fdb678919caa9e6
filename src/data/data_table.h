#pragma once

#include <unordered_map>
#include <vector>

namespace zv {

// The rows of one table, by id and in the order of their file. It owns every row that it was ever
// given, so a reference to one outlasts a reload.
template <class Row>
class DataTable {
 public:
  // Of the rows that share an id the first counts.
  void Replace(std::vector<Row> rows) {
    by_id_.clear();
    in_order_.clear();
    by_id_.reserve(rows.size());
    for (const Row& row : loads_.emplace_back(std::move(rows))) {
      if (by_id_.emplace(row.GetDictionaryKey(), &row).second) in_order_.push_back(&row);
    }
  }

  bool Contains(int id) const { return by_id_.contains(id); }

  // An empty row when the id is missing.
  const Row& GetData(int id) const {
    const auto found = by_id_.find(id);
    return found == by_id_.end() ? empty_ : *found->second;
  }

  const std::vector<const Row*>& All() const { return in_order_; }

  template <class Predicate>
  std::vector<const Row*> Where(Predicate matches) const {
    std::vector<const Row*> rows;
    for (const Row* row : in_order_) {
      if (matches(*row)) rows.push_back(row);
    }
    return rows;
  }

 private:
  std::vector<std::vector<Row>> loads_;
  std::unordered_map<int, const Row*> by_id_;
  std::vector<const Row*> in_order_;
  Row empty_;
};

}  // namespace zv
