#pragma once

#include <string>
#include <vector>

#include "data/rows/effect_data.h"

namespace zv {

class WireObject;

// The signed-in player, as the server sends it. Answers overwrite the fields in place.
class Player {
 public:
  Player() = default;
  // Also notes the level in the save record.
  explicit Player(const WireObject& data);

  // The row of the current level; failing that the first level's, or an empty one.
  const EffectData& GetLevelData() const;
  // By a Coin code; 0 for what is no currency.
  int GetCoinByType(int coin_type) const;
  // The server names a new player after the account id.
  bool HasChosenName() const { return player_name != std::to_string(uid); }
  std::string GetName() const;
  bool IsAdUnLocked() const { return ad_flag == 1; }

  int uid = 0;
  std::string pwd;  // Never shown, logged or written.
  std::string player_name;
  std::string player_tag;
  int lv = 0;
  int money = 0;
  int crystal = 0;
  int poo = 0;
  int bathroom_lv = 0;
  int feed_lv = 0;
  int head_id = 0;
  int ad_flag = 0;
  int exp = 0;          // Within the current level.
  int succed_rate = 0;  // The rating, out of 1000.
  int equip_title = 0;  // 0 for none.

 private:
  mutable std::vector<const EffectData*> _levelGroup;
};

}  // namespace zv
