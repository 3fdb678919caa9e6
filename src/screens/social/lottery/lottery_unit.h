#pragma once

namespace zv {

struct MarketData;
class WireObject;

// One drawn cell of the lottery's board.
struct LotteryUnit {
  LotteryUnit() = default;
  LotteryUnit(int market_id, int idx) : idx(idx), market_id(market_id) {}
  explicit LotteryUnit(const WireObject& data);

  // The prize.
  const MarketData& GetData() const;

  int id = 0;
  int idx = 0;  // The cell's position, from 0.
  int market_id = 0;
  int state = 0;
  int gropid = 0;
};

}  // namespace zv
