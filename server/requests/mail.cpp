/*
 * Lists the caller's mails and turns a mail into its reward, which also removes it.
 */
#include "server/game/views.h"
#include "server/requests/routes.h"
#include "server/rules/belongings.h"

namespace zv::server {
namespace {

void List(Call& call) {
  const int language = call.Language();
  const auto view = [&](const Mail& mail) {
    return WireObject()
        .PutInt("id", mail.id)
        .PutInt("uid", call.me.player.uid)
        .PutInt("item_id", mail.item_id)
        .PutInt("item_am", mail.item_am)
        .PutInt("title_id", mail.title_id)
        .PutText("title_str", call.tables.Text(mail.title_id, language))
        .PutInt("state", 0)
        .PutInt("b_id", 0)
        .PutLong("tick", mail.tick);
  };
  call.out.PutArray("data", ArrayOf(call.me.mails, view));
}

void Take(Call& call) {
  // A copy, because the erase below destroys the original while the reward still needs its fields.
  const Mail mail = FindOwned(call.me.mails, &Mail::id, call.in.GetInt("mail_id"));
  std::erase_if(call.me.mails, [&](const Mail& other) { return other.id == mail.id; });
  // An amount of 0 marks a creature, and item_id is then its species. CreateAccount writes its
  // welcome mails by the same rule.
  const int kind = mail.item_am == 0 ? RewardKind::kCreature : RewardKind::kItem;
  GiveReward(call, {kind, mail.item_id, mail.item_am});
}

// The answer is the outcome itself: success means there is mail, and a refusal means there is
// none.
void CheckUnread(Call& call) {
  Require(!call.me.mails.empty(), Error::kNothingToDo);
}

}  // namespace

Routes MailRoutes() {
  return {
      {Cmd::kGacha, "8", List},
      {Cmd::kGacha, "9", Take},
      {Cmd::kGacha, "11", CheckUnread},
  };
}

}  // namespace zv::server
