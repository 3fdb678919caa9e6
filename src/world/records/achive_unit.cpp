/*
 * Holds the achievement counters and the ids of claimed rewards, both read from a server object.
 * An effect row picks its counter through ParmA and sets the goal in ParmB; Counter turns the
 * measure into a value, and CheckAchiveCompelete compares the two. Claims are kept apart in
 * ach_record, so a goal that is met says nothing about whether its reward was taken.
 */
#include "world/records/achive_unit.h"

#include <algorithm>

#include "data/rows/codes.h"
#include "data/rows/effect_data.h"
#include "frame/game_main.h"
#include "platform/base/log.h"
#include "platform/wire/wire_object.h"
#include "world/records/player.h"

namespace zv {

AchiveUnit::AchiveUnit(const WireObject& data)
    : total_nubi(data.GetInt("total_nubi")),
      total_poo(data.GetInt("total_poo")),
      total_gold(data.GetInt("total_gold")),
      total_crystal(data.GetInt("total_crystal")),
      ad_count(data.GetInt("ad_count")),
      feed_count(data.GetInt("feed_count")),
      feed_all_count(data.GetInt("feed_all_count")),
      clear_all_count(data.GetInt("clear_all_count")),
      wash_nubi(data.GetInt("wash_nubi")),
      decorate_count(data.GetInt("decorate_count")),
      decorate_delete(data.GetInt("decorate_delete")),
      ach_record(data.GetIntArray("ach_record")) {}

bool AchiveUnit::CheckAchiveCompelete(const EffectData& row, MyInt* counter) const {
  const std::optional<int> value = Counter(row.ParmA);
  if (!value) return false;
  // Written before the comparison, so a caller gets its progress, such as 30 towards a ParmB of
  // 50, even when the result is false.
  if (counter) counter->value = *value;
  return *value >= row.ParmB;
}

bool AchiveUnit::IsRewardReceived(int achievement_id) const {
  return std::ranges::find(ach_record, achievement_id) != ach_record.end();
}

void AchiveUnit::AddRewardRecord(int achievement_id) {
  // A repeated claim is logged and leaves the list unchanged.
  if (IsRewardReceived(achievement_id)) {
    Log::Warning("[Error]AddRewardRecord Already exist!");
    return;
  }
  ach_record.push_back(achievement_id);
}

std::optional<int> AchiveUnit::Counter(int measure) const {
  switch (measure) {
    case Measure::kCreatures:
      return total_nubi;
    case Measure::kPoo:
      return total_poo;
    case Measure::kGold:
      return total_gold;
    case Measure::kCrystal:
      return total_crystal;
    case Measure::kFeeds:
      return feed_count;
    case Measure::kDecorationsPlaced:
      return decorate_count;
    case Measure::kDecorationsDeleted:
      return decorate_delete;
    case Measure::kLevel:
      // The level is no counter of this record; it is read from the player at each call.
      return GameMain::player().lv;
    default:
      // Kept distinct from a counter of 0, which would meet a row whose ParmB is 0.
      return std::nullopt;
  }
}

}  // namespace zv
