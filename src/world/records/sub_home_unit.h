#pragma once

#include <string>

#include "data/rows/effect_data.h"

namespace zv {

class WireObject;

// One of the extra rooms that a player creates.
struct SubHomeUnit {
  static constexpr int kMaxCreatures = 100;
  static constexpr char kNoName[] = "0";

  SubHomeUnit() = default;
  explicit SubHomeUnit(const WireObject& data);
  // The real main home, for the lists that show it among the sub-homes: id 0, the player's head.
  static SubHomeUnit MainHome();

  // The pictures of a kind of room, from its row of EffectGroup::kBackgrounds.
  static std::string BackgroundSprite(const EffectData& room);
  static std::string TexturePath(const EffectData& room);

  static std::string ShownName(const std::string& home_name);

  const EffectData& GetData() const;
  std::string GetName() const { return ShownName(home_name); }
  std::string GetHeadSprite() const;
  std::string GetBackgroundSprite() const { return BackgroundSprite(GetData()); }
  std::string GetTexturePath() const { return TexturePath(GetData()); }

  // These four are about the player's own homes.
  int GetSortNumber() const;
  int CreatureCount() const;
  std::string CreatureCountText() const;  // "12/100"
  bool IsFull() const { return CreatureCount() >= kMaxCreatures; }

  int id = 0;
  int data_id = 0;  // The kind of room.
  int head_id = 0;
  std::string home_name;
};

}  // namespace zv
