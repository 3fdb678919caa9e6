/*
 * Answers requests that look beyond the caller's own home: the rankings, the view of another home,
 * and washing a friend's creatures. Rank and ViewHome only read. WashAtFriend touches two
 * accounts, as the item and the experience belong to the visitor, the cleaned creatures to the
 * owner. The owner hears of it through a push that carries the same list as the visitor's answer.
 */
#include <algorithm>
#include <functional>

#include "server/game/views.h"
#include "server/requests/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/care.h"
#include "server/rules/progress.h"

namespace zv::server {
namespace {

constexpr std::size_t kRankingLength = 50;

WireObject RankView(const Account& account, int value) {
  const Player& player = account.player;
  // One entry for each creature, so a species kept twice is listed twice.
  std::vector<int> species(account.creatures.size());
  std::ranges::transform(account.creatures, species.begin(), &Creature::data_id);
  return WireObject()
      .PutInt("uid", player.uid)
      .PutText("name", player.player_name)
      .PutText("tag", player.player_tag)
      .PutInt("head_id", player.head_id)
      .PutInt("poo", player.poo)
      .PutInt("home_lv", player.lv)
      .PutInt("exp", player.exp)
      .PutIntArray("zovevuvas", species)
      .PutInt("succed_rate", player.succed_rate)
      .PutInt("equip_title", player.equip_title)
      .PutInt("value", value);
}

void Rank(Call& call) {
  const EffectData& page = call.tables.Effect(call.in.GetInt("rank_id"), EffectGroup::kRankings);
  // ParmA of the page selects what is measured. The same function sorts the accounts and fills the
  // value field, so the two cannot disagree.
  const auto value = [&](const Account& account) { return Measured(account, page.ParmA); };
  // These are copies, so sorting and cutting them leaves the stored accounts alone.
  std::vector<Account> accounts = call.tx.store.LoadAllAccounts();
  // Highest value first. Being stable, the sort leaves accounts with equal values in the order in
  // which they were loaded.
  std::ranges::stable_sort(accounts, std::greater(), value);
  // Without the min, a store with fewer than 50 accounts would have its list padded with blank
  // ones.
  accounts.resize(std::min(accounts.size(), kRankingLength));
  const auto view = [&](const Account& account) { return RankView(account, value(account)); };
  call.out.PutInt("rank_id", page.ID).PutArray("rank_list", ArrayOf(accounts, view));
}

// The uid needs an account but no friendship with the caller.
void ViewHome(Call& call) {
  const int uid = call.in.GetInt("plyer_uid");
  Require(call.tx.store.HasAccount(uid), Error::kNoSuchHome);
  const Account& owner = call.tx.Open(uid);
  call.out.PutInt("box_id", owner.shown_home)
      .PutInt("player_head", owner.player.head_id)
      .PutText("player_name", owner.player.player_name)
      .PutText("player_tag", owner.player.player_tag)
      .PutInt("player_lv", owner.player.lv)
      .PutInt("succed_rate", owner.player.succed_rate)
      .PutArray("nubis", CreaturesView(call.tx, owner))
      .PutArray("decorates", ArrayOf(owner.decorations, DecorationView))
      .PutArray("sub_homes", ArrayOf(owner.sub_homes, SubHomeView))
      .PutBool("hasrg", !owner.running_message.empty())
      .PutText("rg", owner.running_message);
}

void WashAtFriend(Call& call) {
  Account& owner = call.MyFriend("fid");
  const ItemData& item = call.tables.Item(call.in.GetInt("item_id"));
  // An item works at a friend's home only if a row of this group names it in ParmA.
  const std::vector<EffectData> usable = call.tables.EffectGroup(EffectGroup::kFriendItems);
  Require(CountWhere(usable, &EffectData::ParmA, item.ID) > 0, Error::kBadRequest);
  Pay(call.me, item.ID, 1);

  // Wash and not WashMine, which would add to the caller's care counters and rating. It still
  // refuses when all the creatures are clean. The pointers it returns are turned into wire objects
  // at once.
  const WireArray washed = ArrayOf(Wash(owner.creatures, item.Dmg), [](const Creature* creature) {
    return WireObject().PutInt("udid", creature->udid).PutInt("cur_clean", creature->cur_clean);
  });
  Player& visitor = call.me.player;
  GainExperience(call.tables, visitor, Experience::kWashAtFriend);
  call.out.PutArray("back_nubi", washed).PutObject("iu", StackView(call.me, item.ID));
  call.TellLevel();
  call.pushes.push_back({owner.player.uid, WashedPush(visitor.uid, visitor.player_name, washed)});
}

}  // namespace

Routes VisitRoutes() {
  return {
      {Cmd::kMain, "8", Rank},
      {Cmd::kMarket, "8", ViewHome},
      {Cmd::kFriend, "3", WashAtFriend},
  };
}

}  // namespace zv::server
