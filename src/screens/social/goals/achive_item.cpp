/*
 * Shows one achievement as a row and claims its reward. Init measures the goal against the
 * player's record and draws the result. CheckEvent asks the record again before it sends a claim,
 * and the answer grants the reward, notes it in the record and redraws the row. The row holds the
 * goal by pointer, so the goal has to outlive it.
 */
#include "screens/social/goals/achive_item.h"

#include "data/rows/effect_data.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "screens/social/reward_picture.h"
#include "world/records/achive_unit.h"
#include "world/rules/currencies.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

constexpr int kAlreadyClaimedText = 182;
constexpr int kNotReachedText = 183;

// ParmG is the reward's id, where 0 stands for no reward, and ParmH is the amount. A ParmF other
// than kItem counts as a creature.
Reward RewardOf(const EffectData& goal) {
  if (goal.ParmG == 0) return Reward::Nothing();
  const bool is_item = goal.ParmF == RewardKind::kItem;
  return {is_item ? RewardKind::kItem : RewardKind::kCreature, goal.ParmG, goal.ParmH};
}

}  // namespace

ZV_COMPONENT(AchiveItem) {
  ZV_LINKS(_title, _progress, _cup, _rewardPic, _rewardNubi, _rewardAm, _compelete, _rewardReceived,
           _receiveText);
}

std::string AchiveItem::ParseTitle(const EffectData& goal) {
  return Text(goal.Discript, {{"%b", FormatN0(goal.ParmB)}});
}

void AchiveItem::Init(const EffectData& goal) {
  const AchiveUnit& record = GameMain::achiveUnit();
  MyInt counter;
  effectData = &goal;
  // Also writes the progress so far into counter, which the title and the bar use below. With a
  // counter of 30 and a ParmB of 120 the bar stands at a quarter.
  compeleteFlag = record.CheckAchiveCompelete(goal, &counter);
  SetActive(true);

  _title->SetText(ParseTitle(goal) + " [727272](" + std::to_string(counter.value) + ")[-]");
  _progress->SetValue(Ratio(counter.value, goal.ParmB));
  _cup->SetSprite("achive_cup_" + std::to_string(goal.ParmC));
  _compelete->SetActive(compeleteFlag);
  _rewardReceived->SetActive(compeleteFlag && record.IsRewardReceived(goal.ID));
  ShowReward(goal);
}

void AchiveItem::ShowReward(const EffectData& goal) {
  const Reward reward = RewardOf(goal);
  ShowRewardPicture(reward, *_rewardPic, *_rewardNubi);
  _rewardAm->SetActive(reward.id != 0);
  _rewardAm->SetText("x" + std::to_string(reward.amount));
}

void AchiveItem::CheckEvent() {
  const AchiveUnit& record = GameMain::achiveUnit();
  UI_Common& overlay = UI_Common::Inst();
  // Asks the record and not compeleteFlag, which holds the state of the last Init and may be out
  // of date.
  if (record.IsRewardReceived(effectData->ID)) return overlay.ShowFloatHint(kAlreadyClaimedText);
  if (!record.CheckAchiveCompelete(*effectData)) return overlay.ShowFloatHint(kNotReachedText);

  overlay.ShowLoadingFlower(true);
  // The goal travels with the request, since the row may show another by the time the answer
  // comes.
  NetworkManager::gachaRequest().SendGetArchiveReward(effectData->ID,
                                                      Keep(&AchiveItem::OnRewardBack, effectData));
}

void AchiveItem::OnRewardBack(const EffectData* goal, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  GrantReward(RewardOf(*goal), answer, RewardFrom::kAchievement);
  TakeCurrencies(answer);
  // Has to come before Init, which reads the record to show the reward as received.
  GameMain::achiveUnit().AddRewardRecord(goal->ID);
  // The reward is granted in either case; just the redraw depends on the row still showing this
  // goal.
  if (effectData == goal) Init(*goal);
  SoundManager::Inst().PlaySound("s_clear");
}

}  // namespace zv
