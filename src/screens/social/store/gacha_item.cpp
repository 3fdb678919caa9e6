/*
 * Runs one gacha machine from its price label to the delivery of what was drawn. Init copies the
 * draw count out of the shared counter and derives the next price and pool from it. CheckEvent
 * tests money, expiry and room before it asks the player, and ConfirmGacha sends the request. The
 * answer updates the same counter, grants the reward and calls Init again, which moves the price
 * and pool on to the next draw.
 */
#include "screens/social/store/gacha_item.h"

#include "data/data_table_manager.h"
#include "frame/common_function.h"
#include "frame/corutine_instance.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/goals/ui_achive.h"
#include "screens/social/store/ui_gacha_info.h"
#include "screens/social/store/ui_store.h"
#include "world/missions/mission_manager.h"
#include "world/records/achive_unit.h"
#include "world/records/home_limits.h"
#include "world/records/nubi_manager.h"
#include "world/records/sub_home_unit.h"
#include "world/rules/currencies.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

constexpr int kCannotAffordText = 133;
constexpr int kDrawQuestion = 135;
constexpr int kBoxArrivedText = 139;
constexpr int kGoHomeText = 140;
constexpr int kHomeFullText = 208;
constexpr int kExpiredMark = 296;
constexpr int kExpiredText = 297;
constexpr int kFreePickRuleText = 302;
constexpr int kStayText = 370;
constexpr int kSubHomeFullText = 410;

constexpr int kGivesCreatures = 1;
constexpr char kPlainCard[] = "gacha_2";

}  // namespace

ZV_COMPONENT(GachaItem) {
  ZV_LINKS(_texture, _pic, _poo, _amount, _title, _expired, _expiredText, _detailBt);
  ZV_HANDLERS(ClickInfo);
}

int GachaItem::GetCostValueByType(int t) {
  return OwnedCoins(t);
}

std::string GachaItem::GetCoinTypePic(int c) {
  return c == Coin::kAdvert ? "" : CommonFunction::GetCoinTypeSprite(c);
}

const ItemData& GachaItem::infoData() const {
  // Amount serves as an item id here, not as a quantity.
  return DataTableManager::GetItemData(marketData().Amount);
}

bool GachaItem::isExpired() const {
  return marketData().P2 != GachaState::kOpen;
}

void GachaItem::Init(const std::shared_ptr<GachaCounter>& gc) {
  gachaCounter = gc;
  gacha_count = gc->am;
  SetActive(true);
  ShowPicture();
  ShowNextDraw();
  _expired->SetActive(isExpired());
  _expiredText->SetString(kExpiredMark);
  _title->SetActive(infoData().NameID != 0);
  _title->SetText(infoData().GetName());
}

void GachaItem::ShowPicture() {
  const std::string& art = marketData().Art;
  const bool downloaded = art.starts_with('.');
  _texture->SetActive(false);
  _pic->SetActive(!downloaded);
  // The window after a draw borrows this sprite, even when it is hidden.
  _pic->SetSprite(downloaded ? kPlainCard : art);
  // An Art of ".summer" is fetched as GachaTexture/summer.png, while a name without the leading
  // dot is used directly as a sprite.
  if (downloaded) {
    CorutineInstance::SendGetTexture("GachaTexture/" + Replace(art, ".", "") + ".png", *_texture);
  }
}

void GachaItem::ShowNextDraw() {
  const auto schedule = DataTableManager::GetEffectGroup(marketData().Price);
  // The draw count is a zero-based index into the schedule. With three rows, counts 0 to 2 take
  // the price from ParmB and the pool from ParmF of their own row; from 3 on, the price is ParmE
  // of the first row and the pool is the machine's own Item.
  const bool scheduled = gacha_count >= 0 && gacha_count < std::ssize(schedule);
  _curList = DataTableManager::GetMarketGroup(scheduled ? schedule[gacha_count]->ParmF
                                                        : marketData().Item);
  // The pool is already set by now, so the info window can still be given the entries of a machine
  // that has no price.
  if (schedule.empty()) {
    gacha_cost.reset();
    _poo->SetSprite("");
    _amount->SetText("-");
    return;
  }
  gacha_cost = scheduled ? schedule[gacha_count]->ParmB : schedule[0]->ParmE;
  _poo->SetSprite(GetCoinTypePic(schedule[0]->ParmD));
  _amount->SetText("$" + std::to_string(*gacha_cost));
}

void GachaItem::CheckEvent() {
  TransformUtil::PlayerTweenScale(_pic);
  Log::Info("Click Gacha id:{}", gacha_id());
  UI_Common& common = UI_Common::Inst();
  // Money is tested before expiry, so a player who is short of coins gets this hint even on an
  // expired machine. A machine without a cost passes on to the next test, which treats it like an
  // expired one.
  if (gacha_cost && GetCostValueByType(marketData().CoinType) < *gacha_cost) {
    return common.ShowCommonHint(kCannotAffordText);
  }
  if (!gacha_cost || isExpired()) return common.ShowCommonHint(kExpiredText);
  if (marketData().Limt == kGivesCreatures && !CheckRoomForCreature()) return;
  common.ShowConfirmWindow(Text(kDrawQuestion), Weak(&GachaItem::ConfirmGacha));
}

bool GachaItem::CheckRoomForCreature() {
  if (NubiManager::NubiAmount() >= CreatureCapacity().Total()) {
    UI_Common::Inst().ShowCommonHint(Text(kHomeFullText), [] {
      MissionManager::Inst().CheckLocalMissions(MissionId::kCrowded);
    });
    return false;
  }
  // The limit on all creatures has been passed by now; this one covers the main box alone, and an
  // id of 0 skips it.
  const int main_home = GameMain::GetMainBoxId();
  if (main_home != 0 &&
      std::ssize(NubiManager::GetZoveVuvaByBox(main_home)) >= SubHomeUnit::kMaxCreatures) {
    UI_Common::Inst().ShowCommonHint(kSubHomeFullText);
    return false;
  }
  return true;
}

void GachaItem::ConfirmGacha() {
  UI_Common::Inst().ShowLoadingFlower(true);
  // The counter is bound to the callback because Init may give this row a different one before the
  // answer arrives.
  NetworkManager::gachaRequest().SendGogacha(gacha_id(),
                                             Keep(&GachaItem::OnGoGachaBack, gachaCounter));
}

void GachaItem::OnGoGachaBack(const std::shared_ptr<GachaCounter>& counter,
                              const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  const MarketData& result = DataTableManager::GetMarketData(answer.GetInt("res_mid"));
  // The server's count replaces the old one in the shared counter, even if this row is destroyed
  // or shows another machine by now.
  counter->am = answer.GetInt("gacha_counter");
  SoundManager::Inst().PlaySound("s_clear");
  const auto creature = GrantReward(Reward::FromPoolEntry(result), answer, RewardFrom::kGachaDraw);
  // For a creature, the entry's Price is passed on as the box item and is not a cost.
  if (creature) DeliverInBox(creature, result.Price);
  UI_Store::TakeBalance(answer);
  // Init reads the count stored above, so it must run after that. A row that has since been given
  // another counter is left alone.
  if (!IsDestroyed() && counter == gachaCounter) Init(counter);
}

void GachaItem::DeliverInBox(const std::shared_ptr<NubiUnit>& creature, int box_item) {
  ++GameMain::achiveUnit().total_nubi;
  UI_Achive::CheckAchives(Measure::kCreatures);
  creature->PutInBox(box_item);
  // Closing the store is what brings new creatures into the room.
  if (IsDestroyed()) return UI_Main::Inst().AddNubiToScene(creature);
  UI_Common::Inst().ShowTipWindow(Text(kBoxArrivedText), Text(kGoHomeText), _pic->SpriteName(),
                                  Weak(&GachaItem::GoUIMain));
  UI_Common::Inst().AddTipWindowEvent(Text(kStayText), {});
}

void GachaItem::GoUIMain() {
  UI_Store::Inst().Close();
}

void GachaItem::ClickInfo(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  UI_GachaInfo& odds = UI_GachaInfo::Inst();
  odds.Show(marketData(), _curList);
  odds.SetGachaTimes(gacha_count);
  odds.SetGachaPic(infoData().Art2D);
  if (const int draws_per_pick = marketData().Rate; draws_per_pick != 0) {
    odds.SetFreeSel(gachaCounter->GetRemaingFreeAmount());
    odds.SetFreeSelInfo(Text(kFreePickRuleText, {{"%a", draws_per_pick}}));
  }
  SoundManager::Inst().PlaySound("s_count");
}

}  // namespace zv
