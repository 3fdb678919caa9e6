/*
 * Sells from a set of slots that is rolled for each player and kept in the account until
 * restock_tick. List renews the slots when that time has come, and Buy and ClaimForAdvert then
 * refer to them by index. Both go through ChosenSlot, which refuses a sold out slot, and through
 * HandOver, which books the sale and gives the goods.
 */
#include "server/requests/routes.h"
#include "server/rules/belongings.h"

namespace zv::server {
namespace {

void Restock(Call& call) {
  Shop& shop = call.me.shop;
  // Replacing the whole shop also drops the old slots with their buy counts. ParmA is the wait in
  // seconds.
  shop = {call.tx.now + call.tables.Effect(EffectId::kRestock).ParmA * kSecond};
  for (const MarketData& offer : call.tables.MarketGroup(MarketGroup::kShop)) {
    // Rate is a chance in percent, rolled for each offer by itself, so the number of slots varies.
    if (call.tx.random.Range(0, 100) < offer.Rate) shop.slots.push_back({offer.ID, offer.Amount});
  }
}

// Only a look restocks, so that a slot always sells what the player saw in it.
void List(Call& call) {
  // Restock assigns to this same object, so the reference shows the new slots afterwards.
  const Shop& shop = call.me.shop;
  if (call.tx.now >= shop.restock_tick) Restock(call);
  WireArray slots;
  for (const ShopSlot& slot : shop.slots) {
    slots.push_back(WireObject()
                        .PutInt("index", static_cast<int>(slots.size()))
                        .PutInt("id", slot.id)
                        .PutInt("am", slot.am)
                        .PutInt("buy", slot.buy)
                        .PutInt("coinType", call.tables.Market(slot.id).CoinType));
  }
  call.out.PutArray("items", slots).PutInt("remaing_sec", call.tx.SecondsUntil(shop.restock_tick));
}

ShopSlot& ChosenSlot(const Call& call) {
  // The slot is returned by reference into the account, so that HandOver can raise its buy count.
  std::vector<ShopSlot>& slots = call.me.shop.slots;
  ShopSlot& slot = slots[call.IntIn("index", 0, static_cast<int>(slots.size()) - 1)];
  Require(slot.buy < slot.am, Error::kUsedUp);
  return slot;
}

void HandOver(Call& call, ShopSlot& slot, int amount) {
  slot.buy += amount;
  // Counts purchases and not pieces: buying 3 at once is one deed.
  ++call.me.today.deeds[DailyCount::kBuy];
  GiveReward(call, {RewardKind::kItem, call.tables.Market(slot.id).Item, amount});
  call.out.PutInt("am", amount).PutInt("buy", slot.buy);
}

void Buy(Call& call) {
  ShopSlot& slot = ChosenSlot(call);
  // With am 5 and buy 3, the caller can ask for 1 or 2.
  const int amount = call.IntIn("am", 1, slot.am - slot.buy);
  const MarketData& offer = call.tables.Market(slot.id);
  Pay(call.me, CurrencyOf(offer.CoinType), offer.Price * amount);
  HandOver(call, slot, amount);
}

// Serves as a request of its own and as the check for a claim that names no advert.
void ConfirmAdFree(Call& call) {
  Require(call.me.player.ad_flag == 1, Error::kNotEarned);
}

// Nothing here can tell whether an advert was really watched.
void ClaimForAdvert(Call& call) {
  ShopSlot& slot = ChosenSlot(call);
  Require(call.tables.Market(slot.id).CoinType == Coin::kAdvert, Error::kBadRequest);
  if (call.in.GetObject("ad_info").Has("adNetwork")) {
    ++call.me.achievements.ad_count;
  } else {
    ConfirmAdFree(call);
  }
  // A claim takes all that is left in the slot at once, so it works once for each restock.
  HandOver(call, slot, slot.am - slot.buy);
}

}  // namespace

Routes ShopRoutes() {
  return {
      {Cmd::kMarket, "0", List},
      {Cmd::kMarket, "1", Buy},
      {Cmd::kMarket, "2", ClaimForAdvert},
      {Cmd::kMarket, "3", ConfirmAdFree},
  };
}

}  // namespace zv::server
