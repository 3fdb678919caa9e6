#pragma once

#include <vector>

#include "data/rows/market_data.h"

// The pictures on the reels of a slot machine. Each is a market row.
namespace zv {

class Random;

using Symbols = std::vector<const MarketData*>;

inline bool IsItemSymbol(const MarketData& symbol) {
  return symbol.CoinType == 0;
}

// What three reels show for a spin that won nothing: often a near miss, never three of a kind. A
// pool too small for that shows what it has, and an empty one nothing.
Symbols LosingSymbols(const Symbols& pool, Random& random);

}  // namespace zv
