/*
 * Fills the card with one creature's picture, figures, love and droppings, and answers the buttons
 * on it. Show keeps the shared unit in curNubi, and later clicks act on that unit. Love and
 * renaming go to the server. Their answers write to the unit bound when the request was sent, then
 * redraw the card only if it still shows that creature. Lock and free run are id lists in
 * GameMain, toggled and saved here without a request. A sale passes through the clerk's dialogue
 * to the sell page.
 */
#include "screens/creatures/name_card/nubi_name_card.h"

#include <algorithm>

#include "data/asset_manager.h"
#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "frame/overlay/float_pic.h"
#include "frame/overlay/input_window.h"
#include "frame/overlay/ui_common.h"
#include "frame/overlay/ui_dialog.h"
#include "frame/sound_manager.h"
#include "frame/stars.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/random.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/creatures/name_card/ui_sell_nubi.h"
#include "screens/home/main/nubi_status.h"
#include "screens/home/main/ui_main.h"
#include "world/creatures/sprite_animated.h"
#include "world/records/nubi_unit.h"
#include "world/rules/currencies.h"
#include "world/rules/names.h"

namespace zv {
namespace {

constexpr int kMale = 1;
constexpr int kMaleText = 111;
constexpr int kFemaleText = 112;
constexpr int kTimeAliveText = 115;
constexpr int kRenameText = 145;
constexpr int kRenamedText = 147;
constexpr int kProductionText = 151;
constexpr int kLoveText = 210;
constexpr int kLockedText = 287;
constexpr int kUnlockedText = 288;

// The words are consecutive strings, and each but the last holds down to one of these percentages.
constexpr int kFirstHungerWord = 117;
// Must stay in descending order and match the run of words, since the number of bounds above the
// fullness becomes the offset of the word.
constexpr int kLeastFullness[] = {90, 70, 50, 20};

constexpr int kLockedDialogue = 20;
constexpr int kTooYoungDialogues[] = {5, 6};
constexpr int kOfferDialogues[] = {7, 8};

constexpr NameRule kNameRule{.max_length = 10, .symbols_first = true, .yellow_length_hint = false};
constexpr float kUnlockedAlpha = 0.4f;

// Counts the bounds that the fullness falls short of. At 60 those are 90 and 70, so the word is
// string 117 + 2 = 119. Exactly 90 falls short of none and gives 117, while anything under 20
// falls short of all four and gives 121.
std::string HungerWord(const NubiUnit& unit) {
  const auto steps_down = std::ranges::count_if(
      kLeastFullness, [fullness = unit.GetHungry()](int least) { return fullness < least; });
  return Text(kFirstHungerWord + static_cast<int>(steps_down));
}

void Toggle(IdList& list, int id) {
  list.Contains(id) ? list.Remove(id) : list.AddOnce(id);
}

}  // namespace

ZV_COMPONENT(NubiNameCard) {
  ZV_LINKS(anim, _pic, _name, _sex, _birth, _age, _hungry, _dps, _time, _love, _stars);
  ZV_LINKS(_pooTitle, _poo, _poo_gold, _poo_rainbow, _pooGrid, _objPooGold, _objPooRainbow);
  ZV_LINKS(_locker, _freeRunText, _freeRunBt);
  ZV_HANDLERS(ClickEditName, ClickNubi, ClickLock, ClickFreeSingleRun, ClickPack, Close);
}

// The unit must not be null, as it is read at once. The home loses the focus here and gets it back
// in Close, so the two calls belong together.
void NubiNameCard::Show(std::shared_ptr<NubiUnit> unit) {
  curNubi = std::move(unit);
  HomeFocus::SetFocus(false);
  SetActive(true);
  // An animation left from the creature shown before would otherwise go on over the still sprite
  // set below.
  anim->Stop();
  _pic->SetAtlas(AssetManager::Inst().GetNubiAtlas(0));
  _pic->SetSprite(curNubi->GetNpcData().Art2D);
  WriteStats();
  WriteLove();
  WriteDroppings();
  ShowMarks();
  // Lets the server begin a new day, so that today's love is accepted.
  NetworkManager::mainRequestHandler().SendCheckPlayerDaily(
      Keep(&NubiNameCard::SendCheckPlayerDailyBack));
}

void NubiNameCard::SetAnimationGroup(NpcData::Animations animations) {
  anim->Animate(std::move(animations));
}

// The card is hidden and the focus is back before the event runs, so a handler already finds Shows
// false. curNubi stays set.
void NubiNameCard::Close() {
  SetActive(false);
  HomeFocus::SetFocus(true);
  onCloseEvent.Run();
}

// Close leaves curNubi in place, so a match of ids alone is not enough and the card must be open
// too. Comparing ids also lets another object of the same creature match.
bool NubiNameCard::Shows(const NubiUnit& unit) const {
  return IsActive() && curNubi->udid == unit.udid;
}

bool NubiNameCard::HasAnim() const {
  return anim->IsEnabled();
}

void NubiNameCard::WriteStats() {
  const NubiUnit& unit = *curNubi;
  _name->SetText(unit.GetName());
  _sex->SetString(unit.sex == kMale ? kMaleText : kFemaleText);
  _birth->SetText(unit.BirthText());
  _age->SetText(unit.AgeText());
  _time->SetText(CommonFunction::FormatTimeFromSec(unit.age_tick, Text(kTimeAliveText)));
  _dps->SetText(Text(kProductionText, {{"%s", unit.dps}}));
  _hungry->SetText(unit.FeedText() + " (" + HungerWord(unit) + ")");
  ShowStars(_stars, unit.GetNpcData().Rare);
}

void NubiNameCard::WriteLove() {
  _love->SetText(Text(kLoveText) + ":" + std::to_string(curNubi->love));
}

// The plain droppings are listed even at zero, while the gold and rainbow entries appear only when
// there are some.
void NubiNameCard::WriteDroppings() {
  _poo->SetText(AmountText(curNubi->poo));
  _poo_gold->SetText(AmountText(curNubi->poo_gold));
  _poo_rainbow->SetText(AmountText(curNubi->poo_rainbow));
  _objPooGold->SetActive(curNubi->poo_gold > 0);
  _objPooRainbow->SetActive(curNubi->poo_rainbow > 0);
  // Has to follow the SetActive calls, so that the grid lays out the entries as they now stand.
  _pooGrid->Reposition();
}

// Reads both lists afresh, so call it after each toggle. A locked creature has a solid locker
// icon, an unlocked one a faint icon at 0.4.
void NubiNameCard::ShowMarks() {
  const GameMain& game = GameMain::Inst();
  _locker->SetAlpha(game.IsNubiLocked(curNubi->udid) ? 1 : kUnlockedAlpha);
  _freeRunBt->SetActive(game._nubiRunList.Contains(curNubi->udid));
}

// The tap is answered at once, before the server replies. A picture without a running animation,
// or one whose React returns false, gets a scale tween instead.
void NubiNameCard::ClickNubi() {
  if (!HasAnim() || !anim->React()) TransformUtil::PlayerTweenScale(_pic);
  UI_Common::Inst().floatPic->Show("", "heart", _pic->WorldPosition());
  // The unit is bound to the request because the card may show another creature by the time the
  // answer comes.
  NetworkManager::marketRequest().SendAddNubiDailyLove(curNubi->udid,
                                                       Keep(&NubiNameCard::OnAddLoveBack, curNubi));
}

void NubiNameCard::OnAddLoveBack(const std::shared_ptr<NubiUnit>& unit, const WireObject& answer) {
  // Petting it again on the same day is no error to the player.
  if (!WireObjectUtil::IsSucced(answer)) return;
  // The server's total replaces the old one, so nothing is counted up here. It is stored even when
  // the card has moved on, and only the drawing below depends on Shows.
  unit->love = answer.GetInt("love");
  if (!Shows(*unit)) return;
  WriteLove();
  TransformUtil::PlayerTweenScale(_love);
}

void NubiNameCard::ClickEditName(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  UI_Common::Inst()._inputWindow->ShowClosable(Text(kRenameText),
                                               Weak(&NubiNameCard::OnInputNameBack));
}

// A name that fails the rule ends here: no request is sent and the old name stays.
void NubiNameCard::OnInputNameBack(const std::string& text) {
  if (!CheckName(text, kNameRule)) return;
  UI_Common::Inst().ShowLoadingFlower(true);
  // The new name travels with the callback, which takes it from there and not from the answer.
  NetworkManager::mainRequestHandler().SendChangeNubiName(
      curNubi->udid, text, Keep(&NubiNameCard::OnChangeNameBack, curNubi, text));
}

void NubiNameCard::OnChangeNameBack(const std::shared_ptr<NubiUnit>& unit,
                                    const std::string& cache_new_name, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  // The unit gets its new name only once the server has accepted it, so a refusal leaves nothing
  // to undo.
  unit->nick_name = cache_new_name;
  if (Shows(*unit)) _name->SetText(unit->GetName());
  UI_Main::Inst().nubiStatus->Redraw();
  UI_Common::Inst().ShowFloatHint(kRenamedText);
}

void NubiNameCard::ClickLock(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  GameMain& game = GameMain::Inst();
  // Toggled before the hint is chosen, so the text below names the new state: a creature that was
  // unlocked gives kLockedText.
  Toggle(game._nubiLockList, curNubi->udid);
  UI_Common::Inst().ShowSideHint(
      Text(game.IsNubiLocked(curNubi->udid) ? kLockedText : kUnlockedText));
  SoundManager::Inst().PlaySound("s_put");
  ShowMarks();
  game.Save();
}

void NubiNameCard::ClickFreeSingleRun() {
  Toggle(GameMain::Inst()._nubiRunList, curNubi->udid);
  SoundManager::Inst().PlaySound("S_002");
  ShowMarks();
  GameMain::Inst().Save();
}

// The lock is tested first, then the age, and either refusal ends in a dialogue with no callback.
// Only the offer leads on to ShowSellPage.
void NubiNameCard::ClickPack(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  UI_Dialog& clerk = UI_Dialog::Inst();
  if (GameMain::Inst().IsNubiLocked(curNubi->udid)) return clerk.ShowDialogue(kLockedDialogue);
  Random& random = Engine::GetRandom();
  // A creature of 0 days is refused, and from 1 day on it can be offered.
  if (curNubi->AgeInDays() <= 0) return clerk.ShowDialogue(random.Pick(kTooYoungDialogues));
  clerk.ShowDialogue(random.Pick(kOfferDialogues), Weak(&NubiNameCard::ShowSellPage));
}

void NubiNameCard::ShowSellPage() {
  UI_SellNubi::Inst().Show(curNubi);
}

}  // namespace zv
