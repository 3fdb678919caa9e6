#pragma once

#include <map>
#include <string>

#include "tools/pack/source.h"

namespace zv::pack {

// Names or ids that may each be defined once.
class UniqueKeys {
 public:
  // `what` is the word for a key in the error.
  explicit UniqueKeys(std::string what) : what_(std::move(what)) {}

  void Add(const std::string& key, const Place& place) {
    const auto [first, added] = places_.emplace(key, place);
    if (added) return;
    throw ContentError(place,
                       "repeated " + what_ + " " + key + ", first at " + first->second.ToString());
  }

 private:
  std::string what_;
  std::map<std::string, Place> places_;
};

}  // namespace zv::pack
