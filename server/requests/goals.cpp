/*
 * Handles achievements, daily tasks and titles, whose conditions come from the tables and are
 * compared with numbers kept on the account. Achievements and tasks pay a reward once, which a set
 * of claimed IDs ensures. Titles pay nothing: CheckTitle grants them and WearTitle puts on one
 * that was granted.
 */
#include "server/game/views.h"
#include "server/requests/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/progress.h"

namespace zv::server {
namespace {

constexpr int kTaskClaimed = 2;

void TellAchievements(Call& call) {
  call.out.PutObject("achive_data", AchievementsView(call.me.achievements));
}

void ClaimAchievement(Call& call) {
  const EffectData& goal = call.tables.Effect(call.in.GetInt("eid"), EffectGroup::kAchievements);
  // ParmA selects what is measured and ParmB is the amount needed. This check must come before the
  // insert, or a claim made too early would be recorded as used.
  Require(Measured(call.me, goal.ParmA) >= goal.ParmB, Error::kNotEarned);
  Require(call.me.achievements.ach_record.insert(goal.ID).second, Error::kUsedUp);
  GiveReward(call, {goal.ParmF, goal.ParmG, goal.ParmH});
}

void ListTasks(Call& call) {
  Day& today = call.me.today;
  const auto view = [&](const MarketData& task) {
    return WireObject()
        .PutInt("market_id", task.ID)
        .PutInt("value", today.deeds[task.Con])
        .PutInt("state", today.claimed_tasks.contains(task.ID) ? kTaskClaimed : 0);
  };
  call.out.PutArray("items", ArrayOf(call.tables.MarketGroup(MarketGroup::kDailyTasks), view));
}

// Answers through its result alone: with 5 tasks and 5 claimed it fails with kNothingToDo, with 4
// claimed it succeeds.
void CheckOpenTasks(Call& call) {
  const std::size_t tasks = call.tables.MarketGroup(MarketGroup::kDailyTasks).size();
  Require(call.me.today.claimed_tasks.size() < tasks, Error::kNothingToDo);
}

void ClaimTask(Call& call) {
  const MarketData& task = call.tables.Market(call.in.GetInt("id"), MarketGroup::kDailyTasks);
  // Con names the daily count that this task watches, and P1 is the number it must reach.
  Require(call.me.today.deeds[task.Con] >= task.P1, Error::kNotEarned);
  Require(call.me.today.claimed_tasks.insert(task.ID).second, Error::kUsedUp);
  GiveReward(call, {RewardKind::kItem, task.Item, task.Amount}, {.item = "iu"});
}

// What P1 means depends on Con: a level, a total, or the id of a species or decoration, in which
// case Amount is the number to own. A species title with P1 7 and Amount 3 needs three creatures
// whose data_id is 7. An unknown condition is never met.
bool Deserves(const Account& account, const MarketData& title) {
  switch (title.Con) {
    case TitleCondition::kLevel:
      return account.player.lv >= title.P1;
    case TitleCondition::kSpecies:
      return CountWhere(account.creatures, &Creature::data_id, title.P1) >= title.Amount;
    case TitleCondition::kPoo:
      return account.achievements.total_poo >= title.P1;
    case TitleCondition::kDecoration:
      return CountWhere(account.decorations, &Decoration::item_id, title.P1) >= title.Amount;
    default:
      return false;
  }
}

void ListTitles(Call& call) {
  call.out.PutIntArray("datas", IntsOf(call.me.titles));
}

void CheckTitle(Call& call) {
  const MarketData& title = call.tables.Market(call.in.GetInt("market_id"), MarketGroup::kTitles);
  if (Deserves(call.me, title)) call.me.titles.insert(title.ID);
  // Answers from the titles held, not from Deserves, so a title once granted stays even if the
  // creatures that earned it are sold.
  call.out.PutBool("checked", call.me.titles.contains(title.ID)).PutInt("market_id", title.ID);
}

void WearTitle(Call& call) {
  const int title = call.in.GetInt("market_id");
  // Needs no table lookup, because a title in the set was found in the tables when it was granted.
  Require(call.me.titles.contains(title), Error::kNotEarned);
  call.me.player.equip_title = title;
}

}  // namespace

Routes GoalRoutes() {
  return {
      {Cmd::kGacha, "4", TellAchievements}, {Cmd::kGacha, "5", ClaimAchievement},
      {Cmd::kMarket, "16", ListTasks},      {Cmd::kMarket, "17", CheckOpenTasks},
      {Cmd::kMarket, "18", ClaimTask},      {Cmd::kMarket, "20", ListTitles},
      {Cmd::kMarket, "21", CheckTitle},     {Cmd::kMarket, "22", WearTitle},
  };
}

}  // namespace zv::server
