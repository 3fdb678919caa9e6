/*
 * Picks by the reward's kind which of a row's two sprites to fill; heads share the creature's
 * sprite.
 */
#include "screens/social/reward_picture.h"

#include "platform/widgets/sprite.h"
#include "world/rules/rewards.h"

namespace zv {

void ShowRewardPicture(const Reward& reward, Sprite& item, Sprite& creature) {
  item.SetActive(reward.IsItem());
  creature.SetActive(reward.IsCreature() || reward.IsHead());
  (reward.IsItem() ? item : creature).SetSprite(reward.GetSprite());
}

}  // namespace zv
