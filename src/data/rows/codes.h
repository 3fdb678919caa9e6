#pragma once

// The codes in the columns of market and effect rows. docs/content.md says which group uses which.
namespace zv {

// What a gacha or a shop offer is paid with.
namespace Coin {
enum : int { kPoo = 0, kMoney = 1, kCrystal = 2, kAdvert = 3 };
}

// What an exchange offer, a prize, a box or an achievement gives.
namespace RewardKind {
enum : int { kItem = 0, kCreature = 1, kHead = 2 };
}

// What an entry of a gacha's pool gives.
namespace PoolEntryKind {
enum : int { kItem = 1, kCreature = 2 };
}

namespace GachaState {
enum : int { kOpen = 0, kExpired = 1, kUnlisted = 2 };
}

// What an achievement or a ranking measures.
namespace Measure {
enum : int {
  kCreatures = 1,
  kPoo = 2,
  kGold = 3,
  kCrystal = 4,
  kFeeds = 5,
  kDecorationsPlaced = 6,
  kDecorationsDeleted = 7,
  kLevel = 8,
};
}

namespace TitleCondition {
enum : int { kLevel = 1, kSpecies = 2, kPoo = 3, kDecoration = 6 };
}

// What a daily task counts.
namespace DailyCount {
enum : int { kLogin = 1, kFeed = 2, kWash = 3, kHarvest = 4, kGacha = 5, kBuy = 6, kLove = 7 };
}

}  // namespace zv
