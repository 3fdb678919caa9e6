/*
 * Shows one mail and takes its attachment. CheckEvent binds the mail to the request, and
 * OnReceiveMailBack grants what that mail carried, because the row may hold another one by the
 * time the answer comes.
 */
#include "screens/social/mail/mail_item.h"

#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/overlay/ui_common.h"
#include "frame/overlay/ui_dialog.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/social/reward_picture.h"
#include "world/rules/currencies.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

constexpr int kUnknownItemDialogue = 16;

}  // namespace

ZV_COMPONENT(MailItem) {
  ZV_LINKS(_nubi, _pic, _letter, _title, _amount, _date, _received, _receivedText);
}

void MailItem::Init(const MailUnit& mail) {
  isEmpty = false;
  mailUnit = mail;
  SetActive(true);
  _title->SetText(mail.title_str);
  _date->SetText(FormatDate(mail.tick));
  // This mark is also what IsReceived reads, so a row filled again must not keep it from its
  // former mail.
  _received->SetActive(false);

  const Reward gift = mail.Attachment();
  const bool has_gift = gift.id != 0;
  ShowRewardPicture(gift, *_pic, *_nubi);
  _letter->SetActive(!has_gift);
  _amount->SetText(has_gift ? gift.GetName() + " x" + std::to_string(gift.amount) : "");
}

void MailItem::SetEmpty() {
  isEmpty = true;
  SetActive(false);
}

void MailItem::CheckEvent() {
  const Reward gift = mailUnit.Attachment();
  // An item that the data table does not know is never asked for; a dialogue appears instead, and
  // the mail stays untaken.
  if (gift.IsItem() && !DataTableManager::IsContaintItem(gift.id)) {
    UI_Dialog::Inst().ShowDialogue(kUnknownItemDialogue);
  } else if (IsReceived()) {
    TransformUtil::PlayerTweenScale(this);
    SoundManager::Inst().PlaySound("duck_01");
  } else {
    UI_Common::Inst().ShowLoadingFlower(true);
    NetworkManager::gachaRequest().SendReceiveMail(mailUnit.id,
                                                   Keep(&MailItem::OnReceiveMailBack, mailUnit));
  }
}

void MailItem::OnReceiveMailBack(const MailUnit& mail, const WireObject& answer) {
  const bool still_shown = mailUnit.id == mail.id;
  if (!WireObjectUtil::Accept(answer)) {
    // Sets `isEmpty` as well as hiding the row, so UI_Mail::RepositionGrid does not bring it back.
    if (still_shown) SetEmpty();
    return;
  }
  // Granted whether or not the row still shows this mail; only the mark depends on that.
  GrantReward(mail.Attachment(), answer, RewardFrom::kMail);
  TakeCurrencies(answer, {Coin::kMoney, Coin::kCrystal});
  if (still_shown) SetReceived();
  SoundManager::Inst().PlaySound("s_clear");
}

}  // namespace zv
