#pragma once

#include "data/rows/market_data.h"

namespace zv {

class WireObject;

// How much the player has had from one gacha.
struct GachaCounter {
  explicit GachaCounter(const WireObject& data);
  GachaCounter(int gacha_id, int draws) : gacha_id(gacha_id), am(draws) {}
  void SetData(const WireObject& data) { *this = GachaCounter(data); }

  const MarketData& GetData() const;
  int GetRemaingFreeAmount() const;

  int gacha_id;
  int am;            // Draws made.
  int free_sel = 0;  // Free picks taken.
  int remaing = 0;
};

}  // namespace zv
