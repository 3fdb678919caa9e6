/*
 * Spends one item from the caller's bag and carries out what it is for. Use takes the payment,
 * Apply picks the effect by the item's Kind, and the rule functions change the account and add to
 * the answer. The number that matters sits in a different column for each kind: Dmg is the
 * strength of food, soap and brooms, Dur the space a decoration takes, and Price the draw group of
 * a box.
 */
#include <algorithm>

#include "server/game/views.h"
#include "server/requests/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/care.h"
#include "server/rules/progress.h"

namespace zv::server {
namespace {

// FeedMine and WashMine share one signature, so either can be passed as care.
void CareForAll(Call& call, const ItemData& item, decltype(FeedMine) care) {
  const auto view = [&](const Creature* c) { return CreatureView(call.tx, call.me, *c); };
  call.out.PutArray("back_nubi", ArrayOf(care(call, call.me.creatures, item.Dmg), view));
}

void Sweep(Call& call, const ItemData& item) {
  // A broom clears at most Dmg droppings and no more than lie there, since Harvest refuses a
  // larger count. With Dmg 10 and 4 droppings, count is 4.
  const int count = std::min(item.Dmg, call.me.home.normal);
  Require(count > 0, Error::kNothingToDo);
  Harvest(call, {.normal = count});
  ++call.me.achievements.clear_all_count;
  call.out.PutInt("corp_amount", count);
}

void Place(Call& call, const ItemData& item) {
  // PlaceDecoration does not look at the space, so it has to be checked here first.
  Require(item.Dur <= FreeDecorationSpace(call.tables, call.me), Error::kNoRoom);
  call.out.PutObject("du", DecorationView(PlaceDecoration(call.tx, call.me, item.ID)));
  GainExperience(call.tables, call.me.player, Experience::kDecorate);
  call.TellLevel();
}

void OpenBox(Call& call, const ItemData& item) {
  const MarketData contents = Draw(call.tx, item.Price);
  GiveReward(call, RewardOf(contents), {.item = "rwd", .creature = "nu", .head = "head"});
  call.out.PutInt("result_id", contents.ID);
}

void Apply(Call& call, const ItemData& item) {
  switch (item.Kind) {
    case ItemKind::kFood:
      ++call.me.achievements.feed_all_count;
      return CareForAll(call, item, FeedMine);
    case ItemKind::kWash:
      return CareForAll(call, item, WashMine);
    case ItemKind::kCleaner:
      return Sweep(call, item);
    case ItemKind::kDecoration:
      return Place(call, item);
    case ItemKind::kBox:
      return OpenBox(call, item);
    default:
      throw Refusal{Error::kBadRequest};
  }
}

void Use(Call& call) {
  const ItemData& item = call.tables.Item(call.in.GetInt("item_id"));
  Require(item.Page == ItemPage::kBag, Error::kBadRequest);
  Pay(call.me, item.ID, 1);
  Apply(call, item);
  // Read after Apply, so that the stack told includes whatever the effect itself put into the bag.
  call.out.PutObject("item", StackView(call.me, item.ID));
}

void TellStacks(Call& call) {
  const auto view = [&](int id) { return StackView(call.me, call.tables.Item(id).ID); };
  call.out.PutArray("items", ArrayOf(call.in.GetIntArray("item_uid_list"), view));
}

}  // namespace

Routes ItemRoutes() {
  return {
      {Cmd::kMain, "10", Use},
      {Cmd::kItem, "1", TellStacks},
  };
}

}  // namespace zv::server
