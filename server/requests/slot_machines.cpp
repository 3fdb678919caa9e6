/*
 * Lets the caller spin slot machines at a price that depends on how often that machine was used
 * today. List tells those counts. Spin charges by the count so far, draws a weighted prize, and
 * raises the count at the end.
 */
#include "server/game/views.h"
#include "server/requests/routes.h"
#include "server/rules/belongings.h"

namespace zv::server {
namespace {

// Looks for the row whose ParmA equals the spins already made and takes its ParmB. With no such
// row, ParmC of the first row is the price, so the group must not be empty.
int SpinCost(const Tables& tables, const MarketData& machine, int spins_today) {
  // Price names a group of effect rows here and is not an amount.
  const std::vector<EffectData> costs = tables.EffectGroup(machine.Price);
  for (const EffectData& cost : costs) {
    if (cost.ParmA == spins_today) return cost.ParmB;
  }
  return costs.at(0).ParmC;
}

void List(Call& call) {
  const auto view = [&](const MarketData& machine) {
    return WireObject()
        .PutInt("market_id", machine.ID)
        .PutInt("daily_count", call.me.today.spins[machine.ID]);
  };
  call.out.PutArray("back_data",
                    ArrayOf(call.tables.MarketGroup(MarketGroup::kSlotMachines), view));
}

void Spin(Call& call) {
  const MarketData& machine =
      call.tables.Market(call.in.GetInt("market_id"), MarketGroup::kSlotMachines);
  // A reference, so that the increment in the answer below is kept. The first spin of the day is
  // priced with 0 and answers with 1.
  int& spins = call.me.today.spins[machine.ID];
  Pay(call.me, machine.CoinType, SpinCost(call.tables, machine, spins));
  const MarketData prize = Draw(call.tx, machine.P2);
  GiveReward(call, {RewardKind::kItem, prize.Item, prize.Amount}, {.item = "res_iu"});
  call.out.PutInt("labar_res", prize.ID).PutInt("daily_count", ++spins);
}

}  // namespace

Routes SlotMachineRoutes() {
  return {
      {Cmd::kMarket, "23", List},
      {Cmd::kMarket, "24", Spin},
  };
}

}  // namespace zv::server
