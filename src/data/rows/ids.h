#pragma once

// The rows and groups that code names. docs/content.md explains their columns.
namespace zv {

namespace ItemId {
inline constexpr int kFlySwatter = 549;
inline constexpr int kSpaceBonus = 801;
inline constexpr int kSlotCoin = 803;
inline constexpr int kSubHomeTicket = 804;
inline constexpr int kPoo = 2601;
inline constexpr int kCrystal = 2602;
inline constexpr int kMoney = 2603;
}  // namespace ItemId

namespace EffectId {
inline constexpr int kPictureChange = 50001;
inline constexpr int kRename = 50002;
inline constexpr int kHarvestAdvert = 50003;
inline constexpr int kLotteryAnimation = 50004;
inline constexpr int kFirstRanking = 51001;
// Only the server reads these.
inline constexpr int kExperience = 50005;
inline constexpr int kRestock = 50006;
}  // namespace EffectId

namespace EffectGroup {
inline constexpr int kBosses = 99;
inline constexpr int kBanners = 1000;
inline constexpr int kLevels = 1001;
inline constexpr int kAchievements = 1002;
inline constexpr int kBackgrounds = 1003;
inline constexpr int kRankings = 1005;
inline constexpr int kFriendItems = 1006;
}  // namespace EffectGroup

namespace MarketId {
inline constexpr int kFirstGacha = 10002;
inline constexpr int kTopLevelTitle = 56001;
inline constexpr int kLottery = 70001;
}  // namespace MarketId

namespace MarketGroup {
inline constexpr int kHeads = 2001;
inline constexpr int kTitles = 2503;
// Only the server lists these; the client looks their rows up by id.
inline constexpr int kGachas = 3001;
inline constexpr int kShop = 3002;
inline constexpr int kExchange = 3003;
inline constexpr int kSlotMachines = 3004;
inline constexpr int kPrizeShop = 3005;
inline constexpr int kDailyTasks = 3006;
inline constexpr int kStarterKit = 3007;
inline constexpr int kWelcomeMails = 3008;
}  // namespace MarketGroup

}  // namespace zv
