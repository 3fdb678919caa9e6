/*
 * Scales a rate to a share of 1000, from which both the stars and the percentage are made.
 */
#include "world/records/rating.h"

#include <algorithm>

#include "frame/format.h"

namespace zv {
namespace {

constexpr float kBestRate = 1000;

float Share(int succed_rate) {
  return static_cast<float>(succed_rate) / kBestRate;
}

}  // namespace

int RatingStars(int succed_rate) {
  // The cast drops the fraction: 500 gives 3.5 and so 3 stars, and 999 still gives 6. The clamp
  // holds stray rates within 0 to 7.
  return std::clamp(static_cast<int>(Share(succed_rate) * kMaxRatingStars), 0, kMaxRatingStars);
}

std::string RatingText(int succed_rate) {
  return FormatPercent(Share(succed_rate));
}

}  // namespace zv
