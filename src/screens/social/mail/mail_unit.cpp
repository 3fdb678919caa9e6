/*
 * Reads a mail from the server's object and works out what is attached to it.
 */
#include "screens/social/mail/mail_unit.h"

#include "platform/wire/wire_object.h"
#include "world/rules/rewards.h"

namespace zv {

MailUnit::MailUnit(const WireObject& data)
    : id(data.GetInt("id")),
      uid(data.GetInt("uid")),
      item_id(data.GetInt("item_id")),
      item_am(data.GetInt("item_am")),
      title_id(data.GetInt("title_id")),
      state(data.GetInt("state")),
      b_id(data.GetInt("b_id")),
      tick(data.GetLong("tick")),
      title_str(data.GetText("title_str")) {}

Reward MailUnit::Attachment() const {
  // The id is tested first, so an amount without an id is still nothing. Id 7 with amount 0 is one
  // creature, with amount 3 three items.
  if (item_id == 0) return Reward::Nothing();
  if (item_am == 0) return {RewardKind::kCreature, item_id, 1};
  return {RewardKind::kItem, item_id, item_am};
}

}  // namespace zv
