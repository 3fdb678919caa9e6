#pragma once

#include <functional>
#include <memory>
#include <vector>

// Searches in a list of shared records. `key` is a field of the record, or a function of it.
namespace zv {

// The first match, or none.
template <class Record, class Key>
std::shared_ptr<Record> FindRecord(const std::vector<std::shared_ptr<Record>>& records, Key key,
                                   int value) {
  for (const auto& record : records) {
    if (std::invoke(key, *record) == value) return record;
  }
  return nullptr;
}

template <class Record, class Key>
std::vector<std::shared_ptr<Record>> SelectRecords(
    const std::vector<std::shared_ptr<Record>>& records, Key key, int value) {
  std::vector<std::shared_ptr<Record>> matches;
  for (const auto& record : records) {
    if (std::invoke(key, *record) == value) matches.push_back(record);
  }
  return matches;
}

// Removes the first match, and tells whether there was one.
template <class Record, class Key>
bool EraseRecord(std::vector<std::shared_ptr<Record>>& records, Key key, int value) {
  return std::erase(records, FindRecord(records, key, value)) > 0;
}

}  // namespace zv
