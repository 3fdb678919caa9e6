#include "screens/social/lottery/ui_lottery_ani.h"

#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "platform/input/input.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/social/lottery/lottery_animate.h"
#include "screens/social/lottery/prizes.h"
#include "screens/social/lottery/ui_lottery.h"
#include "screens/social/reward_picture.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

constexpr int kPullText = 397;
constexpr int kContinueText = 401;

constexpr float kSpeedUnit = 1000;

}  // namespace

ZV_COMPONENT(UI_LotteryAni) {
  schema.Extends<UIScreen>();
  ZV_LINKS(anim, _tipText, _getText, _sticker, _fx, _reward, _pullGuide, _skip);
  ZV_HANDLERS(ClickSkip);
}

void UI_LotteryAni::Wake() {
  const int setting = DataTableManager::GetEffDataData(EffectId::kLotteryAnimation).ParmA;
  if (setting != 0) speed = setting / kSpeedUnit;
}

void UI_LotteryAni::Show(const MarketData& marketData) {
  currentData = &marketData;
  UI_Lottery::Inst().SetActive(false);
  SetActive(true);
  SetSliced(false);
  anim->SetPriceTag(marketData.Rate);
  anim->SetBaseAndStick(UI_Lottery::poolDef().Amount);
  FillCard();
}

void UI_LotteryAni::Close() {
  if (!isSliced) return;
  UI_Lottery::Inst().SetActive(true);
  DestroySelf();
}

void UI_LotteryAni::FillCard() {
  const Reward reward = Reward::FromOffer(*currentData);
  _sticker->SetSprite(StickerOf(currentData->Rate, sticker_str));
  ShowRewardPicture(reward, _reward->At<Sprite>("item"), _reward->At<Sprite>("nubi"));
  _reward->At<Label>(reward.IsItem() ? "item/Am" : "nubi/Am").SetText(PrizeCaption(*currentData));
}

// The pull goes by distance, so that it takes the same drag at every frame rate.
void UI_LotteryAni::Update() {
  if (!isSliding()) return;
  const Input& input = Engine::GetInput();
  // What moved in the frame of the press came before it; in that of the release, it was still held.
  if (input.PointerWentDown() || !(input.IsPointerHeld() || input.PointerWentUp())) {
    anim->pro = 0;
    _pullGuide->SetActive(!input.IsPointerHeld());
    return;
  }
  _tipText->SetActive(false);
  anim->pro += input.PointerMovement().x / kLocalUnitsPerWorldUnit * speed;
  if (anim->pro > pro_max) OpenStick();
}

void UI_LotteryAni::ClickSkip(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  anim->Skip();
  OpenStick();
}

// A stick pulled out stays where the finger left it.
void UI_LotteryAni::OpenStick() {
  SoundManager::Inst().PlaySound(open_snd());
  SetSliced(true);
}

// The effect and the card play their tweens as they appear.
void UI_LotteryAni::SetSliced(bool sliced) {
  isSliced = sliced;
  _fx->SetActive(sliced);
  _reward->SetActive(sliced);
  _pullGuide->SetActive(!sliced);
  _skip->SetActive(!sliced);
  _tipText->SetActive(true);
  _tipText->SetString(sliced ? kContinueText : kPullText);
}

const char* UI_LotteryAni::open_snd() const {
  return IsTopPrize(*currentData) ? "win" : "nubi_11";
}

}  // namespace zv
