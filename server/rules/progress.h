#pragma once

#include "server/game/tables.h"
#include "server/model/account.h"

// Levels, the limits that grow with them, and the counters that goals are measured by.
namespace zv::server {

// Experience is `times` the column `deed` of the experience row.
void GainExperience(const Tables& tables, Player& player, int EffectData::*deed, int times = 1);

namespace Experience {
inline constexpr auto kFeed = &EffectData::ParmA;
inline constexpr auto kWash = &EffectData::ParmB;
inline constexpr auto kDecorate = &EffectData::ParmC;
inline constexpr auto kWashAtFriend = &EffectData::ParmD;
}  // namespace Experience

int DroppingLimit(const Tables& tables, const Account& account);
int CreatureCapacity(const Tables& tables, const Account& account);
int FreeDecorationSpace(const Tables& tables, const Account& account);

// The account's value of a Measure.
int Measured(const Account& account, int measure);

template <class Record>
int CountWhere(const std::vector<Record>& records, int Record::*field, int value) {
  int count = 0;
  for (const Record& record : records) count += record.*field == value;
  return count;
}

}  // namespace zv::server
