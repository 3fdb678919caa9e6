/*
 * Turns a ranking record from the server into a row of labels and sprites, and leads from a tap on
 * that row to the player's home. Init fills the row and leaves the tag showing; the owning screen
 * then sets place and item picture, and calls ShowTag and ShowTitle in turn. A tap goes through
 * CheckStar, a confirm window, a home request and its answer, with the star count handed along
 * from step to step.
 */
#include "screens/social/rank/rank_item.h"

#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/cup_hint.h"
#include "frame/overlay/ui_common.h"
#include "frame/stars.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"
#include "screens/home/viewer/ui_home_viewer.h"
#include "world/records/heads.h"
#include "world/records/rating.h"
#include "world/rules/currencies.h"

namespace zv {
namespace {

constexpr int kPlacesWithCup = 3;
constexpr int kStarsForGold = 6;
constexpr int kStarsForSilver = 3;
constexpr float kFadeInDelay = 0.2f;

constexpr int kLevelText = 149;
constexpr int kRatingText = 235;
constexpr int kNoStarsText = 236;  // One more for each star.
constexpr int kVisitQuestion = 261;

// Fewer stars mean a higher cup number: 6 or more give cup 1, 3 to 5 give cup 2, and 0 to 2 give
// cup 3.
int CupFor(int star_count) {
  if (star_count >= kStarsForGold) return 1;
  return star_count >= kStarsForSilver ? 2 : 3;
}

void Fade(TweenAlpha& tween, float from, float to, float delay) {
  tween.from = from;
  tween.to = to;
  tween.delay = delay;
  tween.Restart();
}

// The outgoing widget starts fading at once and the incoming one 0.2 seconds later, so the two
// overlap less in their shared place.
void CrossFade(TweenAlpha& out, TweenAlpha& in) {
  Fade(out, 1, 0, 0);
  Fade(in, 0, 1, kFadeInDelay);
}

}  // namespace

ZV_COMPONENT(RankItem) {
  ZV_LINKS(_name, _pic, _poo, _nubi_count, _lv, _no, _tag, _cup, _item, _stars, _isYou, _tagTa,
           _titleTa, _title, _titleText, _titlePic);
}

// Being constructible from a wire object lets the ranking screen build its records straight from
// the answer's array.
RankInfo::RankInfo(const WireObject& data)
    : uid(data.GetInt("uid")),
      name(data.GetText("name")),
      tag(data.GetText("tag")),
      head_id(data.GetInt("head_id")),
      poo(data.GetInt("poo")),
      home_lv(data.GetInt("home_lv")),
      zovevuvas(data.GetIntArray("zovevuvas")),
      succed_rate(data.GetInt("succed_rate")),
      equip_title(data.GetInt("equip_title")),
      exp(data.GetInt("exp")),
      value(data.GetInt("value")) {}

void RankItem::Init(const RankInfo& info) {
  Log::Info("{} {}", info.uid, info.name);
  // InitTitle and the later taps read the record from `data`, so the base has to take it before
  // they run.
  BaseItemUnit::Init(info);
  SetActive();
  _name->SetText(info.name);
  _tag->SetText(info.tag);
  // Shows the ranked `value`, not the record's own `poo`.
  _poo->SetText(AmountText(info.value));
  _pic->SetSprite(HeadSprite(info.head_id));
  _lv->SetText(Text(kLevelText) + " " + std::to_string(info.home_lv));
  _nubi_count->SetText("x" + std::to_string(info.zovevuvas.size()));
  ShowStars(_stars, RatingStars(info.succed_rate));
  _isYou->SetActive(info.uid == GameMain::saveData().Uid);
  InitTitle();
}

void RankItem::InitTitle() {
  // The row's last player may have left the tag faded out.
  _tagTa->Stop();
  // Both fades are stopped before the alphas are set, or a running one could overwrite them.
  _titleTa->Stop();
  _tag->GetNode().SetAlpha(1);
  _title->SetAlpha(0);

  _title->SetActive(IsTitleEquiped());
  // Without a title the tag stays fully visible, as the screen leaves such rows out of the turns.
  if (!IsTitleEquiped()) return;
  const MarketData& title = DataTableManager::GetMarketData(data.equip_title);
  _titlePic->SetSprite(title.Art);
  _titleText->SetText(Text(title.CoinType));
}

void RankItem::SetNo(int place) {
  _no->SetText("No." + std::to_string(place));
  _cup->SetActive(place <= kPlacesWithCup);
  if (_cup->IsActive()) _cup->SetSprite("cup_" + std::to_string(place));
}

void RankItem::SetItemPic(std::string_view sprite) {
  _item->SetActive(!sprite.empty());
  _item->SetSprite(sprite);
}

void RankItem::ShowTitle() {
  CrossFade(*_tagTa, *_titleTa);
}

void RankItem::ShowTag() {
  CrossFade(*_titleTa, *_tagTa);
}

void RankItem::CheckStar() {
  const int star_count = RatingStars(data.succed_rate);
  UI_Common& overlay = UI_Common::Inst();
  // The rating's name is found by offset: 4 stars read text 236 + 4 = 240.
  overlay.cupHint->Show(Text(kRatingText, {{"%", Text(kNoStarsText + star_count)}}),
                        CupFor(star_count));
  overlay.ShowConfirmWindow(Text(kVisitQuestion, {{"%a", Verbatim(data.name)}}),
                            Weak(&RankItem::ConfirmViewHome, data.uid, star_count));
}

// Takes the uid as an argument rather than from `data`, which may hold another player by the time
// the question is answered.
void RankItem::ConfirmViewHome(int uid, int star_count) {
  UI_HomeViewer::RequestHome(uid, Keep(&RankItem::OnViewHomeBack, star_count));
}

void RankItem::OnViewHomeBack(int star_count, const WireObject& answer) {
  // The row may be gone when the answer arrives.
  if (!WireObjectUtil::Accept(answer) || IsDestroyed()) return;
  UI_HomeViewer::Inst().Show(answer);
  UI_HomeViewer::Inst().SetStar(star_count);
}

}  // namespace zv
