/*
 * Turns a prize's rank and reward into a sticker, a caption and picture names.
 */
#include "screens/social/lottery/prizes.h"

#include <fmt/core.h>

#include "data/rows/market_data.h"
#include "frame/format.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

constexpr int kCreaturePrefixText = 398;
constexpr int kHeadPrefixText = 399;

constexpr int kFirstPlainRank = 4;

}  // namespace

bool IsTopPrize(const MarketData& prize) {
  // A lower rank is a better prize: 3 still counts as top, 4 does not.
  return prize.Rate < kFirstPlainRank;
}

std::string_view StickerOf(int rank, std::span<const std::string_view> stickers) {
  // With eight stickers, ranks 0 to 7 have one, while -1 and 8 give the empty string.
  return rank >= 0 && rank < std::ssize(stickers) ? stickers[rank] : "";
}

std::string PrizeCaption(const MarketData& prize) {
  const Reward reward = Reward::FromOffer(prize);
  if (reward.IsItem()) return reward.GetNameAndAmount();
  return Text(reward.IsCreature() ? kCreaturePrefixText : kHeadPrefixText) + reward.GetName();
}

std::string StyledName(std::string_view name, int style) {
  return fmt::format("{}{:02}", name, style);
}

}  // namespace zv
