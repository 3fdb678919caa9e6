#pragma once

#include <cstdint>
#include <string>

#include "data/rows/npc_data.h"

namespace zv {

class WireObject;

// One creature. NubiManager shares the player's own with every screen and updates them in place.
struct NubiUnit {
  static constexpr int kFullyClean = 1000;
  static constexpr int kNoPoint = -1;

  // Both note the species as seen on this device. `SetData` keeps the local fields.
  explicit NubiUnit(const WireObject& data);
  void SetData(const WireObject& data);

  const NpcData& GetNpcData() const;
  // The given name, or the species' when there is none.
  std::string GetName() const;

  int GetMaxFeed() const { return feed_max; }
  bool IsFeedFull() const { return feed >= feed_max; }
  bool IsHungry() const;
  // Fullness in whole percent, and from 0 to 1 for a bar. Both are 0 when `feed_max` is.
  int GetHungry() const;
  float FeedRatio() const;
  std::string FeedText() const;  // "3/10"

  bool IsFullyClean() const { return cur_clean >= kFullyClean; }
  bool HasFlies() const;
  float CleanRatio() const;
  std::string CleanText() const;  // "87.50%"

  // The scale at which it is drawn: it grows by the hour to the size of its species.
  float SizeByAge() const;
  int AgeInDays() const;
  static std::string ParseAgeTitle(int days);
  std::string DaysText() const;
  // The days, then the title in brackets.
  std::string AgeText() const;
  std::string BirthText() const;

  void PutInBox(int item_id) { box_id = item_id; }
  // Asks the server to move it, unless `subhome_id` is 0 or its home already.
  void AutoAddToSubHome(int subhome_id) const;

  int udid;
  int data_id;  // The species.
  std::string nick_name;
  int sex;
  int lv;
  int exp;
  int iv;
  int feed;
  int poo;  // The droppings it has produced, by kind.
  int poo_gold;
  int poo_rainbow;
  std::int64_t birth_tick;  // Unix milliseconds.
  std::int64_t age_tick;    // Milliseconds.
  int feed_max;
  int love;
  int uid;  // The owner.
  int dps;
  int cur_clean;
  int pocket_index;  // Its home: 0 for the main home, else a sub-home's id.
  int x;             // Where visitors see it. The own home goes by the saved positions.
  int y;

  // Known to this client alone.
  int point_id = kNoPoint;  // The spawn point it was put on.
  int box_id = 0;           // The item of the unopened gift box it sits in.
};

}  // namespace zv
