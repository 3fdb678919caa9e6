#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/rows/codes.h"

namespace zv {

struct MarketData;
struct NubiUnit;
class WireObject;

// Something that the player can win, buy or claim.
struct Reward {
  // An exchange offer, a prize or what a box holds.
  static Reward FromOffer(const MarketData& row);
  // An entry of a gacha's pool, which has other codes for its kinds.
  static Reward FromPoolEntry(const MarketData& row);
  static Reward Nothing();

  bool IsItem() const { return kind == RewardKind::kItem; }
  bool IsCreature() const { return kind == RewardKind::kCreature; }
  bool IsHead() const { return kind == RewardKind::kHead; }
  std::string GetSprite() const;
  std::string GetName() const;
  std::string GetNameAndAmount() const { return GetName() + "x" + std::to_string(amount); }

  int kind = RewardKind::kItem;  // Any code that is no RewardKind shows and grants nothing.
  int id = 0;                    // An item, a species or a head.
  int amount = 0;
};

// Where one kind of answer keeps its reward, and how that reaches the player.
struct RewardSource {
  enum class Popup { Always, ItemsOnly, Never };

  std::string_view item_key = "item";
  std::string_view creature_key = "nubi";
  std::string_view head_key{};  // Without one, the head is the reward's own id.
  Popup popup = Popup::Always;
  bool places_creature = true;  // In the room, at once.
  bool moves_creature = true;   // Into the sub-home that is chosen as the main home.
};

namespace RewardFrom {
inline constexpr RewardSource kBoxItem{
    .item_key = "rwd", .creature_key = "nu", .head_key = "head", .moves_creature = false};
// Its creature arrives in a gift box, to be opened at home.
inline constexpr RewardSource kGachaDraw{.popup = RewardSource::Popup::ItemsOnly,
                                         .places_creature = false};
inline constexpr RewardSource kFreePick{};
inline constexpr RewardSource kExchange{.creature_key = "nu", .head_key = "head_id"};
inline constexpr RewardSource kPrizeShop = kExchange;
inline constexpr RewardSource kShop{};
inline constexpr RewardSource kLotteryDraw{
    .item_key = "back_data", .creature_key = "back_data", .popup = RewardSource::Popup::Never};
inline constexpr RewardSource kLastPrize{.item_key = "back_data", .creature_key = "back_data"};
inline constexpr RewardSource kAchievement{.moves_creature = false};
inline constexpr RewardSource kMail = kAchievement;
inline constexpr RewardSource kDailyTask{.item_key = "iu", .moves_creature = false};
}  // namespace RewardFrom

// Stores the reward of a successful answer and shows it. Gives the creature, if it was one.
std::shared_ptr<NubiUnit> GrantReward(const Reward& reward, const WireObject& answer,
                                      const RewardSource& source);

}  // namespace zv
