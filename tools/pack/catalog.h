#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "tools/pack/tsv.h"

namespace zv::pack {

// What a cell can name.
enum class Target {
  kSprite,
  kSound,
  kFile,  // By its path in the packed content.
  kString,
  kItem,
  kSpecies,
  kHead,
  kMarketRow,
  kMarketGroup,
  kEffectGroup,
  kDialogueGroup,
};

// Everything that the content defines.
class Catalog {
 public:
  void Add(Target target, std::string key) { keys_.emplace(target, std::move(key)); }
  void Add(Target target, int id) { Add(target, std::to_string(id)); }

  // Fails unless the cell names a `target` that exists.
  void Require(const TsvRow& row, std::string_view column, Target target) const;
  // The same, but an empty cell or 0 names nothing and passes.
  void RequireIfSet(const TsvRow& row, std::string_view column, Target target) const;
  // For a cell that is only a piece of the name.
  void RequireKey(const TsvRow& row, std::string_view column, Target target,
                  const std::string& key) const;

 private:
  std::set<std::pair<Target, std::string>> keys_;
};

}  // namespace zv::pack
