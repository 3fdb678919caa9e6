#pragma once

#include <optional>
#include <vector>

namespace zv {

struct EffectData;
class WireObject;

// Takes the counter that an achievement was measured by.
struct MyInt {
  int value = 0;
};

// The achievement counters. Screens raise some of them without waiting for the server.
class AchiveUnit {
 public:
  AchiveUnit() = default;
  explicit AchiveUnit(const WireObject& data);
  void SetData(const WireObject& data) { *this = AchiveUnit(data); }

  // A row that measures nothing known is never met, and leaves `counter` as it is.
  bool CheckAchiveCompelete(const EffectData& row, MyInt* counter = nullptr) const;
  bool IsRewardReceived(int achievement_id) const;
  void AddRewardRecord(int achievement_id);

  int total_nubi = 0;
  int total_poo = 0;
  int total_gold = 0;
  int total_crystal = 0;
  int ad_count = 0;
  int feed_count = 0;
  int feed_all_count = 0;
  int clear_all_count = 0;
  int wash_nubi = 0;
  int decorate_count = 0;
  int decorate_delete = 0;
  std::vector<int> ach_record;  // The achievements whose reward was claimed.

 private:
  std::optional<int> Counter(int measure) const;
};

}  // namespace zv
