/*
 * Fills one row of the odds page with a prize's picture, caption and sticker.
 */
#include "screens/social/lottery/lottery_info_item.h"

#include "data/rows/market_data.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/social/lottery/prizes.h"
#include "screens/social/lottery/ui_lottery.h"
#include "screens/social/reward_picture.h"
#include "world/rules/rewards.h"

namespace zv {

ZV_COMPONENT(LotteryInfoItem) {
  ZV_LINKS(_item, _nubi, _stick, _title, _starBt);
}

void LotteryInfoItem::Init(const MarketData& prize) {
  ShowRewardPicture(Reward::FromOffer(prize), *_item, *_nubi);
  _title->SetText(PrizeCaption(prize));
  _stick->SetSprite(StickerOf(prize.Rate, UI_Lottery::sitck_name));
  // Hidden by default. UI_Lottery::ClickInfo calls SetBt again after Init to mark the drawn
  // prizes, so that order matters.
  SetBt(false);
}

}  // namespace zv
