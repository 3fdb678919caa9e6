#pragma once

#include <span>
#include <string>
#include <string_view>

// How the lottery's screens present a prize: a market row whose `Rate` is its rank.
namespace zv {

struct MarketData;

// Worth a sparkle and a fanfare.
bool IsTopPrize(const MarketData& prize);
// Empty for a rank that has none.
std::string_view StickerOf(int rank, std::span<const std::string_view> stickers);
// "Applex3", or the kind and the name of a creature or a head.
std::string PrizeCaption(const MarketData& prize);
// The picture's name in the pool's style: "base" and 1 give "base01".
std::string StyledName(std::string_view name, int style);

}  // namespace zv
