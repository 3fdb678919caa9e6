/*
 * Brings up the home screen, fills it from the records in GameMain and turns taps on the room into
 * a selected creature. Wake prepares the panels and sends requests whose answers arrive later,
 * such as those for the red dots and the announcement. Show redraws what may have changed behind
 * another screen. Taps reach ClickPanel, which may go on to Select or ClearSelection; these two
 * keep the care menu, the status panels and the selected creature in agreement.
 */
#include "screens/home/main/ui_main.h"

#include "data/data_table_manager.h"
#include "data/data_utility.h"
#include "data/rows/ids.h"
#include "data/rows/market_data.h"
#include "frame/corutine_instance.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_dialog.h"
#include "frame/transform_util.h"
#include "net/announce_info.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "screens/creatures/name_card/nubi_name_card.h"
#include "screens/home/care/nubi_event.h"
#include "screens/home/detail/player_detail.h"
#include "screens/home/main/dropping_poll.h"
#include "screens/home/main/function_menu.h"
#include "screens/home/main/home_creatures.h"
#include "screens/home/main/home_room.h"
#include "screens/home/main/nubi_status.h"
#include "screens/home/main/player_status.h"
#include "screens/home/main/scene_item_manager.h"
#include "screens/home/main/slide_switch.h"
#include "screens/social/ui_announce.h"
#include "world/creatures/pack_arrow.h"
#include "world/creatures/zovevuva_inst.h"
#include "world/decorations/decorate_pool.h"
#include "world/droppings/drop_pool.h"
#include "world/effects/emoji_pool.h"
#include "world/missions/mission_manager.h"
#include "world/records/nubi_unit.h"
#include "world/records/player.h"
#include "world/records/zovevuva_home.h"
#include "world/rules/currencies.h"
#include "world/sub_home_panel/sub_home_handler.h"

namespace zv {
namespace {

constexpr float kDailyCheckDelay = 1;
constexpr int kLotteryIsOpen = 1;

void ReportShownHome() {
  NetworkManager::mainRequestHandler().SendCurrentBoxId(GameMain::GetMainBoxId(),
                                                        &NetworkManager::EmptyCallBack);
}

void OnGetAnnounceBack(const std::string& text) {
  Log::Info("--OnGetAnnounceBack--");
  AnnounceInfo& info = GameMain::announceInfo();
  // The brace test turns away an empty answer or a plain error text before it is parsed. The
  // record filled here is the shared one, so it changes even when the announcement is then not
  // shown.
  if (!text.starts_with('{') || !DataUtility::DeserializeObject(text, info)) {
    Log::Warning("GetAnnounce Failed:Non Json Format");
    return;
  }
  if (info.Active && !UI_Dialog::IsUIActive() && !GameMain::saveData().disable_ann) {
    UI_Announce::Inst().Show(info);
  }
}

}  // namespace

ZV_COMPONENT(UI_Main) {
  ZV_LINKS(room, creatures, droppingPoll, emojiPool, _scrollView, _arrow, _copyFlyEff, nubiEvent);
  ZV_LINKS(_decoratePool, droppool, subHomeHandler, playerDetail);
  ZV_LINKS(playerStatus, nubiStatus, sceneItemManager, functionMenu, _poo, _crystal, _money);
  ZV_LINKS(_menuBt, _mail_red_dot, _daily_red_dot, _save_and_close, _SlideSwitch, _lotteryBt);
  ZV_LINKS(_name, _nubiNameCard);
  ZV_HANDLERS(ClickPanel, PressPanel, ClickSetting, ClickChat, ClickDaily, ClickMailBt);
  ZV_HANDLERS(ClickLotteryBt, ClickPageBt, ClickSubHomeBt, ClickEnableSlide, ClickClose);
  // Bound by hand because the handler's name differs from the method's: ClickMenuBt itself takes a
  // pointer that may be null, so that code can call it without a button.
  schema.Handler("ClickMenuBt", &UI_Main::ClickMenuButton);
}

void UI_Main::Wake() {
  subHomeHandler->Close();
  emojiPool->Wake();
  nubiEvent->Wake();
  _nubiNameCard->Close();
  sceneItemManager->Wake();
  playerDetail->Close();
  _arrow->Close();
  _decoratePool->LoadDecorates();

  // One callback serves both dots; the dot is bound here and the answer follows as the second
  // argument.
  NetworkManager::gachaRequest().SendCheckUnReadMail(Keep(&UI_Main::OnRedDotBack, _mail_red_dot));
  CorutineInstance::TimeWaitEvent(Weak(&UI_Main::CheckDailyRedDot), kDailyCheckDelay);
  room->LoadBackground();
  ReportShownHome();
  ShowLotteryButton();
  CorutineInstance::SendGetAnnounceInfo(OnGetAnnounceBack);
}

void UI_Main::Show() {
  SetFocus(true);
  emojiPool->ClearAll();
  SetActive(true);
  WriteName();
  WriteCurrencies(0);
  creatures->InitZoveVuva();
  // The exchange returns the old value, so the first Show lays out the counts already in the home
  // record, and each later one polls instead.
  std::exchange(inited, true) ? droppingPoll->Poll() : LayOutDroppings();
  ClearSelection();
  sceneItemManager->Init();
  MissionManager::Inst().CheckLocalMissions();
  SetSlideSwitch(GameMain::saveData().slide_mode);
}

// Show leaves the background and the decorations alone, so both are reloaded here around it.
void UI_Main::ReCheckHomeBack() {
  room->LoadBackground();
  Show();
  _decoratePool->HideAll();
  _decoratePool->LoadDecorates();
  // Those that lay in a wider room would be out of reach.
  LayOutDroppings();
  ReportShownHome();
}

// Does less than ReCheckHomeBack: the background, the name, the currencies and the droppings are
// not renewed.
void UI_Main::ReloadContents() {
  InitZoveVuva();
  _decoratePool->LoadDecorates();
  ReportShownHome();
}

void UI_Main::ReConnectCheck() {
  emojiPool->ClearAll();
  InitZoveVuva();
  droppingPoll->Poll();
  // This can run while a full screen covers the home, which must not take the focus back beneath
  // it.
  if (IsActive()) SetFocus(true);
}

const std::vector<ZovevuvaInst*>& UI_Main::_zovevuvas() const {
  return creatures->Slots();
}

void UI_Main::InitZoveVuva() {
  creatures->InitZoveVuva();
  ClearSelection();
}

void UI_Main::AddNubiToScene(std::shared_ptr<NubiUnit> unit) {
  creatures->AddNubiToScene(std::move(unit));
}

void UI_Main::DestroyNubiInst(const NubiUnit& unit) {
  creatures->DestroyNubiInst(unit);
}

// Undoes what Select shows. It may be called with nothing selected, as ClickPanel does for a tap
// on an empty spot.
void UI_Main::ClearSelection() {
  nubiEvent->SetActive(false);
  playerStatus->Show();
  nubiStatus->Close();
  creatures->SelectNubi(HomeCreatures::kNobody);
}

Node& UI_Main::GetP1() const {
  return room->GetP1();
}

Node& UI_Main::GetP2() const {
  return room->GetP2();
}

void UI_Main::WriteName() {
  _name->SetText(GameMain::player().GetName());
}

// The extra goes into the label only and the player record stays untouched: with 50 in the record
// and an extra of 3 the label gets 53, and a later call without an extra shows the record again.
void UI_Main::UpdatePoo(int extra) {
  TransformUtil::PlayerTweenScale(_poo);
  WriteCurrencies(extra);
}

void UI_Main::SetSlideSwitch(int mode) {
  ShowSlideMode(*_SlideSwitch, mode);
}

void UI_Main::LayOutDroppings() {
  const ZovevuvaHome& home = GameMain::home();
  droppool->PutPoo(home.poo_normal, home.poo_gold, home.poo_rainbow);
}

void UI_Main::WriteCurrencies(int extra_poo) {
  const Player& player = GameMain::player();
  _poo->SetText(AmountText(player.poo + extra_poo));
  _crystal->SetText(AmountText(player.crystal));
  _money->SetText(AmountText(player.money));
}

void UI_Main::ShowLotteryButton() {
  const MarketData& lottery = DataTableManager::GetMarketData(MarketId::kLottery);
  _lotteryBt->SetActive(lottery.Con == kLotteryIsOpen);
  if (_lotteryBt->IsActive()) _lotteryBt->SetSprite(lottery.Art);
}

void UI_Main::CheckDailyRedDot() {
  NetworkManager::marketRequest().SendGetDailyQuestRedDot(
      Keep(&UI_Main::OnRedDotBack, _daily_red_dot));
}

// Success itself is the signal: a failed answer turns the dot off, so an error looks the same as
// nothing new.
void UI_Main::OnRedDotBack(Node* dot, const WireObject& answer) {
  dot->SetActive(WireObjectUtil::IsSucced(answer));
}

void UI_Main::ClickPanel() {
  // A tap during a carry is dropped whole. Otherwise the decorations get it first and do not stop
  // it, then a box goes before a creature, and a tap that meets neither clears the selection.
  if (Carry::IsAnyActive()) return;
  _decoratePool->CheckClickEvent(GameMain::GetUICamClickPos());
  if (ZovevuvaInst* box = creatures->BoxAtPointer()) return box->CheckBox();
  if (ZovevuvaInst* creature = creatures->CreatureAtPointer()) return Select(*creature);
  ClearSelection();
}

void UI_Main::PressPanel() {
  if (ZovevuvaInst* creature = creatures->CreatureAtPointer()) creature->BeginHold();
}

// The care menu and the function menu may lie over each other, so only one is open at a time.
void UI_Main::Select(ZovevuvaInst& creature) {
  TransformUtil::PlayerTweenScale(creature);
  functionMenu->Close();
  nubiEvent->Show(creature);
  playerStatus->Close();
  nubiStatus->Show(creature.pUnit);
  creatures->SelectNubi(creature.pUnit->udid);
  subHomeHandler->Close();
}

}  // namespace zv
