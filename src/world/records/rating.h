#pragma once

#include <string>

// How a player's "succed_rate" is shown.
namespace zv {

inline constexpr int kMaxRatingStars = 7;

int RatingStars(int succed_rate);
std::string RatingText(int succed_rate);  // "50.00%"

}  // namespace zv
