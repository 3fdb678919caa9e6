#pragma once

#include <functional>
#include <string>

namespace zv {

// How labels find the text of a string id.
class Translations {
 public:
  void SetLookup(std::function<std::string(int)> lookup) { lookup_ = std::move(lookup); }
  std::string Get(int id) const { return lookup_ ? lookup_(id) : std::string(); }

  // Every label that shows a string id looks it up again. Call when language or table change.
  static void Refresh();

 private:
  std::function<std::string(int)> lookup_;
};

}  // namespace zv
