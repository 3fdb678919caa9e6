/*
 * Shows one daily task and claims its reward. Init joins the count and state from the server with
 * the goal in the market row, and picks the button to show. That button then decides in CheckEvent
 * whether a claim may be sent, so Init has to run first. The answer marks the task as claimed and
 * hands out the reward.
 */
#include "screens/social/goals/daily_item.h"

#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/overlay/ui_common.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "world/rules/currencies.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

constexpr int kDoneText = 293;

Reward RewardOf(const MarketData& goal) {
  return {RewardKind::kItem, goal.Item, goal.Amount};
}

}  // namespace

DailyStruct::DailyStruct(const WireObject& data)
    : market_id(data.GetInt("market_id")),
      value(data.GetInt("value")),
      state(data.GetInt("state")) {}

ZV_COMPONENT(DailyItem) {
  ZV_LINKS(_pic, _am, _title, _progress, _unCompeleteBt, _compeleteBt, _receivedBt,
           _unCompeleteText, _compeleteText, _receivedText);
}

void DailyItem::Init(const DailyStruct& task) {
  dailyData = task;
  const MarketData& goal = DataTableManager::GetMarketData(task.market_id);
  // P1 is the count to reach. With a P1 of 5, a value of 3 shows (3) in the title and the button
  // for an open task, while a value of 5 shows the done text and the claim button.
  const bool done = task.value >= goal.P1;
  const bool unclaimed = task.state == DailyStruct::kUnclaimed;

  _title->SetText(Text(goal.Rate, {{"%a", goal.P1}}) +
                  (done ? Text(kDoneText) : " [00FF00](" + std::to_string(task.value) + ")[-]"));
  _progress->SetValue(Ratio(task.value, goal.P1));
  _pic->SetSprite(RewardOf(goal).GetSprite());
  _am->SetText("x" + std::to_string(goal.Amount));
  // At most one of the three buttons is active. A state other than kUnclaimed and kClaimed hides
  // them all.
  _unCompeleteBt->SetActive(unclaimed && !done);
  _compeleteBt->SetActive(unclaimed && done);
  _receivedBt->SetActive(task.state == DailyStruct::kClaimed);
  SetActive(true);
}

void DailyItem::CheckEvent() {
  // The reward is read from the market row once the answer is in, so a task without that row is
  // stopped before the request goes out.
  if (!DataTableManager::IsContainsMarket(dailyData.market_id)) {
    UI_Common::Inst().ShowCommonHint(Yellow("Data Lost\nYou Need To Update Data"));
    return;
  }
  if (!isReceiveAble()) {
    Log::Info("Un Recive able:{}", isReceiveAble());
    return;
  }
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().SendGetDailyReward(dailyData.market_id,
                                                     Keep(&DailyItem::OnGetRewardBack, dailyData));
}

// Works on the task as it was when claimed, so the right reward is granted even if the row has
// been given another task.
void DailyItem::OnGetRewardBack(DailyStruct task, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  task.state = DailyStruct::kClaimed;
  // Init stores the claimed state in dailyData and hides the claim button, so a further tap sends
  // nothing.
  if (dailyData.market_id == task.market_id) Init(task);
  GrantReward(RewardOf(DataTableManager::GetMarketData(task.market_id)), answer,
              RewardFrom::kDailyTask);
  TakeCurrencies(answer);
}

}  // namespace zv
