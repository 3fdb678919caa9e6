#pragma once

namespace zv {

struct MarketData;
class WireObject;

// One slot machine, as the server offers it to this player today.
struct LabarUnit {
  explicit LabarUnit(const WireObject& data);

  const MarketData& GetMarketData() const;
  // The price of the next spin, which rises with the day's count.
  int GetCostValue() const;
  // How much the player has of what the machine takes.
  int GetCurrentCostAmount() const;
  bool CheckCostPass() const { return GetCurrentCostAmount() >= GetCostValue(); }

  int market_id;
  int daily_count;
};

}  // namespace zv
