/*
 * Draws the three symbols of a lost spin.
 */
#include "screens/social/slot_machine/symbols.h"

#include "platform/base/random.h"

namespace zv {
namespace {

constexpr int kNearMissPercent = 40;

}  // namespace

Symbols LosingSymbols(const Symbols& pool, Random& random) {
  if (pool.empty()) return {};
  const bool near_miss = random.Range(0, 100) < kNearMissPercent;
  const MarketData* first = random.Pick(pool);
  const MarketData* second = near_miss ? first : random.Pick(pool);

  Symbols others = pool;
  // The third symbol must differ from both: if A was drawn twice from A, B and C, only B and C
  // remain.
  std::erase(others, first);
  std::erase(others, second);
  return {first, second, random.Pick(others.empty() ? pool : others)};
}

}  // namespace zv
