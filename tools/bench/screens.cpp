/*
 * Lists the screens that the benches open and close, with the steps that bring each of them up. A
 * caller runs open, lets the game and its server go on for a while, and then calls Close, because
 * several openers only send a request and show the screen from its answer. Openers and leavers
 * work on the shared Inst() objects and on GameMain, so one screen has to be left before the next
 * is opened. Close finds the screen in the scene by its name and goes back by leave, or by the
 * screen's own Close where there is none.
 */
#include "tools/bench/screens.h"

#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_circle_mask.h"
#include "frame/overlay/ui_dialog.h"
#include "net/announce_info.h"
#include "net/requests.h"
#include "screens/creatures/bag/ui_nubi_pack.h"
#include "screens/creatures/book/ui_zovevuva.h"
#include "screens/creatures/items/ui_item.h"
#include "screens/creatures/name_card/ui_sell_nubi.h"
#include "screens/creatures/quick_move/ui_quick_nubi_in_home.h"
#include "screens/home/care/ui_nubi_event.h"
#include "screens/home/detail/ui_create_sub_home.h"
#include "screens/home/login/ui_qa.h"
#include "screens/home/login/ui_server_maintain.h"
#include "screens/home/login/ui_system_msg.h"
#include "screens/home/login/ui_update.h"
#include "screens/home/main/ui_main.h"
#include "screens/home/run_message/ui_set_run_message.h"
#include "screens/home/storage/ui_decorate_pack.h"
#include "screens/home/sub_home/ui_sub_home.h"
#include "screens/home/sub_home/ui_subhome_manager.h"
#include "screens/home/ui_kick_progress.h"
#include "screens/home/viewer/ui_home_viewer.h"
#include "screens/social/chat/ui_chat.h"
#include "screens/social/friends/ui_friend.h"
#include "screens/social/goals/ui_achive.h"
#include "screens/social/goals/ui_daily.h"
#include "screens/social/lottery/ui_lottery.h"
#include "screens/social/lottery/ui_lottery_ani.h"
#include "screens/social/mail/ui_mail.h"
#include "screens/social/rank/ui_rank.h"
#include "screens/social/settings/ui_inherit.h"
#include "screens/social/settings/ui_setting.h"
#include "screens/social/slot_machine/ui_labar.h"
#include "screens/social/store/ui_gacha_info.h"
#include "screens/social/store/ui_store.h"
#include "screens/social/ui_announce.h"
#include "screens/social/ui_mission1000.h"
#include "tools/bench/crowded_game.h"
#include "tools/drive/scene_view.h"
#include "world/creatures/zovevuva_inst.h"
#include "world/records/nubi_manager.h"
#include "world/records/sub_home_unit.h"

namespace zv::bench {
namespace {

constexpr int kDialogue = 9;
constexpr char kNotice[] = "The server is closed for a spring clean until five o'clock.";

// One that needs to be told nothing.
template <class T>
void Show(const CrowdedGame&) {
  // T needs a static Inst() and a Show() that can be called without arguments.
  T::Inst().Show();
}

void OpenAchievements(const CrowdedGame&) {
  NetworkManager::gachaRequest().SendGetArchiveData(
      [](const WireObject&) { UI_Achive::Inst().Show(); });
}

void OpenAnnouncement(const CrowdedGame&) {
  // The text is made up here, so this opener waits for no answer.
  UI_Announce::Inst().Show({.Active = true, .Title = "News", .Content = kNotice});
}

void OpenStore(const CrowdedGame&) {
  NetworkManager::gachaRequest().SendGetGachaList([](const WireObject& answer) {
    // The home is closed only once the answer is here, so it stays on show while the request is
    // under way.
    UI_Main::Inst().Close();
    UI_Store::Inst().ShowGacha(answer);
  });
}

void OpenOdds(const CrowdedGame&) {
  // The Item of a gacha's row is itself the number of a market group, and the rows of that group
  // go to the screen with it. Both steps need the data tables to be loaded.
  const MarketData& gacha = *DataTableManager::GetMarketGroup(MarketGroup::kGachas).at(0);
  UI_GachaInfo::Inst().Show(gacha, DataTableManager::GetMarketGroup(gacha.Item));
}

void OpenLotteryDraw(const CrowdedGame&) {
  // As with the gachas, Item leads to a group of rows. The first row stands for the prize, so each
  // opening shows the same draw and no ticket has to be played.
  const int prizes = DataTableManager::GetMarketData(MarketId::kLottery).Item;
  UI_LotteryAni::Inst().Show(*DataTableManager::GetMarketGroup(prizes).at(0));
}

void OpenRanking(const CrowdedGame&) {
  NetworkManager::mainRequestHandler().SendGetRankInfo(EffectId::kFirstRanking,
                                                       [](const WireObject& answer) {
                                                         // Here the home is switched off rather than closed,
                                                         // unlike in OpenStore.
                                                         UI_Main::Inst().SetActive(false);
                                                         UI_Rank::Inst().Show(answer);
                                                       });
}

void OpenNeighboursHome(const CrowdedGame& game) {
  NetworkManager::marketRequest().SendCallViewPlayerHome(
      game.Account().neighbour_uid,
      [](const WireObject& answer) { UI_HomeViewer::Inst().Show(answer); });
}

// The common first step of the screens that need a sub-home. `then` is a plain function pointer,
// so a lambda passed here can't capture anything.
void WithSubHome(void (*then)(std::shared_ptr<SubHomeUnit>)) {
  // `then` is captured by value, since the answer may come after WithSubHome has returned.
  NetworkManager::gachaRequest().SendGetSubHomes([then](const WireObject& answer) {
    // The list in GameMain is replaced before it is read, so `then` gets a home from this very
    // answer. The account must own at least one, or there is no first element to take.
    GameMain::Inst().ReplaceSubHomes(answer);
    then(GameMain::Inst().GetSortedSubHome().at(0));
  });
}

void OpenSubHome(const CrowdedGame&) {
  WithSubHome([](auto home) { UI_SubHome::Inst().Show(home); });
}

void OpenQuickMove(const CrowdedGame&) {
  WithSubHome([](auto home) { UI_QuickNubiInHome::Inst().Show(home->id); });
}

// It needs a sub-home around it, which is left empty here since it is measured by itself.
void OpenCareMenu(const CrowdedGame&) {
  UI_SubHome::Inst().SetActive(false);
  // Taken from the home's own list, so the home must be built and hold a creature by now.
  ZovevuvaInst& creature = *UI_Main::Inst()._zovevuvas().at(0);
  UI_NubiEvent::Inst().Show(creature.pUnit, creature);
}

// Close runs nothing but this for the care menu, so the inactive sub-home that OpenCareMenu set up
// has to go here too, or it would stay for the screens that follow.
void LeaveCareMenu() {
  UI_NubiEvent::Inst().DestroySelf();
  UI_SubHome::Inst().DestroySelf();
}

void LeaveLotteryDraw() {
  UI_LotteryAni::Inst().DestroySelf();
  UI_Lottery::Inst().Close();
}

}  // namespace

void Screen::Close() const {
  // An opener gives no sign of failure when its answer is late, so this is where a bench learns
  // that it has timed a screen that never showed.
  const std::vector<NodeView> shown = QueryScene(name);
  if (shown.empty()) throw std::runtime_error(name + " did not open");
  // A given leave replaces the screen's own Close. Without one, the first node that matches must
  // carry a UIScreen.
  leave ? leave() : shown.front().node->Get<UIScreen>()->Close();
}

// The name serves twice, as the query in Close and as the end of the benchmark's name, such as
// "Open/UI_Chat". An entry of two parts has an empty leave.
std::vector<Screen> AllScreens() {
  return {
      {"UI_Achive", OpenAchievements},
      {"UI_Announce", OpenAnnouncement},
      {"UI_Chat", Show<UI_Chat>},
      {"UI_CircleMask", [](auto&) { UI_CircleMask::Inst().Show(Vec2{}); }},
      {"UI_CreateSubHome", Show<UI_CreateSubHome>},
      {"UI_Daily", Show<UI_Daily>},
      {"UI_DecoratePack", Show<UI_DecoratePack>},
      {"UI_Dialog", [](auto&) { UI_Dialog::Inst().ShowDialogue(kDialogue); }},
      {"UI_Friend", Show<UI_Friend>},
      {"UI_GachaInfo", OpenOdds},
      {"UI_HomeViewer", OpenNeighboursHome},
      {"UI_Inherit", Show<UI_Inherit>},
      {"UI_Item", Show<UI_Item>},
      {"UI_KickProgress", Show<UI_KickProgress>},
      {"UI_LaBar", Show<UI_LaBar>},
      {"UI_Lottery", Show<UI_Lottery>},
      {"UI_LotteryAni", OpenLotteryDraw, LeaveLotteryDraw},
      {"UI_Mail", Show<UI_Mail>},
      {"UI_Mission1000", Show<UI_Mission1000>},
      {"UI_NubiEvent", OpenCareMenu, LeaveCareMenu},
      {"UI_NubiPack", Show<UI_NubiPack>},
      {"UI_QA", Show<UI_QA>},
      {"UI_QuickNubiInHome", OpenQuickMove},
      {"UI_Rank", OpenRanking},
      {"UI_SellNubi", [](auto&) { UI_SellNubi::Inst().Show(NubiManager::GetAllNubis().at(0)); }},
      {"UI_ServerMaintain", [](auto&) { UI_ServerMaintain::Inst().Show(kNotice); }},
      {"UI_SetRunMessage", Show<UI_SetRunMessage>},
      {"UI_Setting", Show<UI_Setting>},
      {"UI_Store", OpenStore},
      {"UI_SubHome", OpenSubHome},
      {"UI_SubhomeManager", Show<UI_SubhomeManager>},
      {"UI_SystemMsg", [](auto&) { UI_SystemMsg::Inst().Show(kNotice); }},
      {"UI_Update", [](auto&) { UI_Update::Inst().Show(GameMain::serverInfo()); }},
      {"UI_ZoveVuva", Show<UI_ZoveVuva>},
  };
}

}  // namespace zv::bench
