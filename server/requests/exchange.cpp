/*
 * Runs two shops whose goods come from the market tables and can each be bought once. Trade does
 * the selling for both and records the sale in the set it is given, and the listings read that set
 * to mark what has gone. The exchange starts afresh after its reset time, while nothing here
 * empties bought_prizes.
 */
#include "server/game/views.h"
#include "server/requests/routes.h"
#include "server/rules/belongings.h"

namespace zv::server {
namespace {

// The exchange and the slot machines' prize shop trade alike, but mark a sale differently.
constexpr int kExchanged = 2;
constexpr int kPrizeSold = 1;

void Trade(Call& call, const MarketData& offer, std::set<int>& taken) {
  // The insert fails if the ID is already in the set, so this both refuses a second purchase and
  // records the first.
  Require(taken.insert(offer.ID).second, Error::kUsedUp);
  Pay(call.me, offer.Rate, offer.Price);
  GiveReward(call, RewardOf(offer), {.creature = "nu"});
  // Built after the payment, so it shows what is left of the currency.
  call.out.PutObject("cost_iu", StackView(call.me, offer.Rate));
}

// An offer's id is its place in the list, from 1.
void ListOffers(Call& call) {
  Exchange& exchange = call.me.exchange;
  if (call.tx.now >= exchange.reset_tick) {
    // Replaces the whole Exchange and not just its time, which also empties taken. TakeOffer does
    // not do this, so a restock waits for the next listing.
    exchange = {call.tx.now + call.tables.Effect(EffectId::kRestock).ParmB * kSecond};
  }
  // Counted up inside view, so the ids depend on the offers being visited in table order.
  int id = 0;
  const auto view = [&](const MarketData& offer) {
    return WireObject()
        .PutInt("id", ++id)
        .PutInt("market_id", offer.ID)
        .PutInt("state", exchange.taken.contains(offer.ID) ? kExchanged : 0);
  };
  call.out.PutArray("items", ArrayOf(call.tables.MarketGroup(MarketGroup::kExchange), view))
      .PutInt("reset_sec", call.tx.SecondsUntil(exchange.reset_tick));
}

void TakeOffer(Call& call) {
  const std::vector<MarketData> offers = call.tables.MarketGroup(MarketGroup::kExchange);
  // Ids start at 1, so id 1 is offers[0]. The order must match the one that ListOffers numbered.
  const int id = call.IntIn("id", 1, static_cast<int>(offers.size()));
  Trade(call, offers[id - 1], call.me.exchange.taken);
}

void ListPrizes(Call& call) {
  const auto view = [&](const MarketData& prize) {
    return WireObject()
        .PutInt("market_id", prize.ID)
        .PutInt("state", call.me.bought_prizes.contains(prize.ID) ? kPrizeSold : 0);
  };
  call.out.PutArray("items", ArrayOf(call.tables.MarketGroup(MarketGroup::kPrizeShop), view));
}

void BuyPrize(Call& call) {
  Trade(call, call.tables.Market(call.in.GetInt("mid"), MarketGroup::kPrizeShop),
        call.me.bought_prizes);
}

}  // namespace

Routes ExchangeRoutes() {
  return {
      {Cmd::kMarket, "14", ListOffers},
      {Cmd::kMarket, "15", TakeOffer},
      {Cmd::kMarket, "25", ListPrizes},
      {Cmd::kMarket, "26", BuyPrize},
  };
}

}  // namespace zv::server
