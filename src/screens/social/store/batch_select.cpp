/*
 * Lets the player pick an amount by slider or in single steps, and hands it to a callback. Show
 * takes the price, the limit and the coins from the offer. Both ways of picking end in Choose,
 * which keeps the amount in range and redraws the texts, and ClickYes passes on what Choose last
 * stored.
 */
#include "screens/social/store/batch_select.h"

#include <algorithm>

#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "screens/social/store/market_item.h"
#include "world/rules/currencies.h"

namespace zv {
namespace {

constexpr int kOwnedText = 262;

}  // namespace

ZV_COMPONENT(BatchSelect) {
  ZV_LINKS(_pic, _name, _dis, _coinType, _slide, _value, _price, _current, _title);
  ZV_HANDLERS(OnSlideValueChange, ClickAdd, ClickDec, ClickYes, ClickNo);
}

void BatchSelect::Show(const MarketItem& data, OnBatchFinished evn) {
  const MarketData& offer = data.GetData();
  const ItemData& item = data.GetItem();
  SetActive(true);
  onBatchFinished = std::move(evn);
  _pic->SetSprite(item.Art2D);
  _name->SetText(item.GetName());
  _dis->SetText(item.GetDiscript());
  _current->SetText(Text(kOwnedText, {{"%a", OwnedItems(offer.Item)}}));
  _coinType->SetSprite(CommonFunction::GetCoinTypeSprite(offer.CoinType));
  cur_coin = OwnedCoins(offer.CoinType);
  max = data.AvalibleAmount();
  single_price = offer.Price;
  _slide->SetValue(0);
  OnSlideValueChange();
}

void BatchSelect::OnSlideValueChange() {
  // The fraction is cut off: with a max of 10, a slider at 0.37 gives 3. At 0 it gives 0, which
  // Choose raises to 1.
  Choose(static_cast<std::int64_t>(_slide->Value() * max));
}

// The amount is not read back from the slider, where rounding could lose the step.
void BatchSelect::Step(Node& button, int change) {
  TransformUtil::PlayerTweenScale(button);
  SoundManager::Inst().PlaySound("bt_snd1");
  const std::int64_t amount = std::int64_t{cur_value} + change;
  _slide->SetValue(Ratio(amount, max));
  // Comes after the slider is set, so the exact amount wins even if the slider's own handler has
  // run.
  Choose(amount);
}

void BatchSelect::Choose(std::int64_t amount) {
  // The upper bound is kept at 1 or more, because std::clamp needs bounds in order.
  cur_value = std::clamp<std::int64_t>(amount, 1, std::max(max, 1));
  // Multiplied in 64 bits: 100,000 units at 50,000 make 5,000,000,000, too much for an int.
  const std::int64_t total_price = std::int64_t{single_price} * cur_value;
  _value->SetText(fmt::format("{}/{}", cur_value, max));
  _price->SetText((cur_coin < total_price ? "[FF0000]$" : "$") + FormatN0(total_price));
}

void BatchSelect::ClickYes() {
  SetActive(false);
  onBatchFinished.Run(cur_value);
}

}  // namespace zv
