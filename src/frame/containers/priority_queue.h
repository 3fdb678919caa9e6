#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "frame/containers/pair.h"

namespace zv {

// Smaller priorities come first, and equal ones in the order of their arrival.
// Where there is no item to give, it gives `T{}`.
template <class T>
class PriorityQueue {
 public:
  // The priority and the serial number.
  using Key = Pair<int>;

  void Enqueue(T item, int priority) {
    const Key key{priority, serialNumber++};
    const auto place = std::ranges::upper_bound(_list, key, PairComparer<int>(), &Entry::key);
    _list.insert(place, {key, std::move(item)});
  }

  T Dequeue() { return Take(_list.begin()); }
  T Dequeue(const T& item) { return Take(Find(item)); }

  // The item goes behind the others of its new priority. One that is not queued stays out.
  void Reinsert(const T& item, int priority) {
    if (const auto entry = Find(item); entry != _list.end()) Enqueue(Take(entry), priority);
  }

  T Front() const { return Item(0); }
  T Item(int index) const { return Has(index) ? _list[index].item : T{}; }
  std::optional<Key> GetKey(int index) const {
    return Has(index) ? std::optional(_list[index].key) : std::nullopt;
  }

  int Count() const { return static_cast<int>(_list.size()); }
  void Clear() { _list.clear(); }

 private:
  struct Entry {
    Key key;
    T item;
  };
  using Iterator = typename std::vector<Entry>::iterator;

  bool Has(int index) const { return index >= 0 && index < Count(); }
  Iterator Find(const T& item) { return std::ranges::find(_list, item, &Entry::item); }

  T Take(Iterator entry) {
    if (entry == _list.end()) return T{};
    T item = std::move(entry->item);
    _list.erase(entry);
    return item;
  }

  std::vector<Entry> _list;  // By key.
  int serialNumber = 1;
};

}  // namespace zv
