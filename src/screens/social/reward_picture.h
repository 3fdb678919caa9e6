#pragma once

namespace zv {

struct Reward;
class Sprite;

// For rows that keep one sprite for items and another for creatures: shows the one that fits.
void ShowRewardPicture(const Reward& reward, Sprite& item, Sprite& creature);

}  // namespace zv
