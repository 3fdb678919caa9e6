/*
 * Tests the home screen: what it shows after login, where creatures stand, when it polls, which
 * home it displays and where its buttons lead. A test prepares the server account and the local
 * save, logs in, and then taps or calls UI_Main directly. It checks nodes on the screen, client
 * records and the requests that reached the server. Restart is used where a state has to outlive
 * the session, and refused requests show how the home copes with errors.
 */
#include <set>

#include "frame/format.h"
#include "platform/render/canvas.h"
#include "platform/widgets/slider.h"
#include "screens/home/home_fixture.h"
#include "screens/home/main/player_status.h"
#include "support/allocations.h"
#include "support/crowd.h"
#include "support/wire_records.h"
#include "world/records/heads.h"
#include "world/records/item_unit.h"
#include "world/records/player.h"
#include "world/records/zovevuva_home.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

constexpr RequestKind kPoll{server::Cmd::kMain, 2};
constexpr RequestKind kRanking{server::Cmd::kMain, 8};
constexpr RequestKind kChangeHead{server::Cmd::kMain, 12};
constexpr RequestKind kShownHome{server::Cmd::kMain, 28};
constexpr RequestKind kStore{server::Cmd::kGacha, 1};
constexpr RequestKind kAchievements{server::Cmd::kGacha, 4};
constexpr RequestKind kSubHomes{server::Cmd::kGacha, 13};
constexpr int kSomeError = 1131;

using Home = HomeFixture;

TEST_F(Home, ShowsThePlayerAndTheCreaturesAfterTheLogin) {
  // The three sit on the edges: a feed of 4 shows hunger but 5 does not, and a clean of 99 draws
  // flies but 100 does not. One emoji and one swarm are therefore expected.
  GiveCreatureAt({-200, 100}, 4);
  GiveCreatureAt({150, -100}, 5, 99, 1003);
  GiveCreatureAt({-150, -350}, 10, 100, 1010);
  // This one lives in a sub home and must not be among the three creatures shown.
  server_.GiveCreature(uid(), 1002, server_.GiveSubHome(uid()));
  server_.GiveItem(uid(), 2601, 12000);
  server_.Edit(uid(), [](server::Account& account) { account.player.exp = 5; });
  // The home must still come up after this refusal, and without a hint.
  server_.RefuseNext(kSomeError, {server::Cmd::kMarket, 17});
  LogIn();
  Wait(1);
  Shot("home");

  EXPECT_TRUE(UI_Main::IsFocus());
  EXPECT_EQ(Count("UI_Main/ZovevuvaInst"), 3);
  EXPECT_EQ(Count("#emoji_hungry"), 1);
  EXPECT_EQ(Count("Creatures/Flies"), 1);
  EXPECT_EQ(TextOf("DoorPlate/_name"), kPlayerName);
  EXPECT_EQ(TextOf("UI_Main/_poo"), "x12,500");
  EXPECT_EQ(TextOf("playerStatus/_exp"), "5/20");
  EXPECT_TRUE(IsShown("_mail_red_dot"));
  EXPECT_FALSE(IsShown("_daily_red_dot"));
  EXPECT_EQ(TakeHint(), "");
}

TEST_F(Home, TheTopLevelShowsAFullBarAndAnAdFreePlayerABadge) {
  server_.Edit(uid(), [](server::Account& account) {
    account.player.lv = 99;
    account.player.exp = 7;
    account.player.ad_flag = 1;
  });
  LogIn();
  Shot("top_level");
  EXPECT_EQ(TextOf("playerStatus/_exp"), "(Max)7");
  // At the top level the bar is full whatever the points are; here there are just 7.
  EXPECT_EQ(NodeOf("_expSlider").Get<Slider>()->Value(), 1);
  EXPECT_TRUE(IsShown("_vip"));
}

TEST_F(Home, NewcomersTakeFreePointsInViewAndKeepThem) {
  std::vector<int> newcomers(15);
  for (int& udid : newcomers) udid = server_.GiveCreature(uid());
  LogIn();

  std::set<std::pair<float, float>> places;
  int on_points = 0;
  for (const int udid : newcomers) {
    // Rounding keeps tiny differences from passing as separate places.
    places.emplace(std::round(InRoom(udid).x), std::round(InRoom(udid).y));
    // A creature that got no point may stand out of view, so only those on points are checked
    // against the screen.
    if (Creature(udid).pUnit->point_id == PointStruct::kAnywhere) continue;
    ++on_points;
    EXPECT_TRUE(Rect::Around({}, kDesignSize).Contains(OnScreen(udid)));
  }
  // Twelve of the fifteen find a point; the other three are placed elsewhere, still without
  // sharing a place.
  EXPECT_EQ(on_points, 12);
  EXPECT_EQ(places.size(), 15u);

  const Vec2 before = InRoom(newcomers.back());
  Restart();
  // Saved places are whole numbers, so a small shift after the restart is accepted.
  EXPECT_LT(Distance(InRoom(newcomers.back()), before), 2);
}

TEST_F(Home, RoamingCreaturesLeaveTheirSavedPlaces) {
  const Vec2 far{1500, 0};
  const int stays = GiveCreatureAt(far);
  const int roams = GiveCreatureAt(far);
  // Both creatures have the same saved place, so the difference in position can come only from
  // this list.
  save_.nubi_run_list = {roams};
  LogIn();
  EXPECT_EQ(InRoom(stays), far);
  EXPECT_NE(InRoom(roams), far);

  // This flag frees the creature that is not in the list too, and takes effect when the home is
  // shown again.
  GameMain::saveData().nubi_free = true;
  UI_Main::Inst().Show();
  EXPECT_NE(InRoom(stays), far);
}

TEST_F(Home, PollsEveryHalfMinuteWhileItIsShownAndHasCreatures) {
  LogIn();
  // Longer than the interval, but without creatures there is nothing to poll for.
  Wait(31);
  EXPECT_EQ(RequestCount(kPoll), 0);

  GiveCreatureAt({});
  Restart();
  // The restart begins a new interval: no poll after 25 seconds, one after 31.
  Wait(25);
  EXPECT_EQ(RequestCount(kPoll), 0);
  Wait(6);
  EXPECT_EQ(RequestCount(kPoll), 1);
  EXPECT_GT(GameMain::home().CounterPoo(), 0);

  UI_Main::Inst().Close();
  Wait(31);
  EXPECT_EQ(RequestCount(kPoll), 1);
  server_.RefuseNext(kSomeError, kPoll);
  // Showing the home again polls without another half minute of waiting, and a refusal of that
  // poll stays quiet.
  UI_Main::Inst().Show();
  Settle();
  EXPECT_EQ(RequestCount(kPoll), 2);
  EXPECT_EQ(TakeHint(), "");
}

TEST_F(Home, AReconnectPlacesTheCreaturesAgainAndPolls) {
  const int udid = GiveCreatureAt({}, 0);
  LogIn();
  Wait(3);
  server_.DropConnections();
  Settle();
  TapAt(OnScreen(udid));  // Its request is refused, which starts the reconnect.
  Wait(2);
  // Only about five seconds have passed, so this poll comes from the reconnect and not from the
  // interval.
  EXPECT_EQ(RequestCount(kPoll), 1);
  EXPECT_FALSE(IsShown("nubiEvent"));
  // A count of one shows that the creature was placed again and not doubled.
  EXPECT_EQ(Count("#emoji_hungry"), 1);
}

TEST_F(Home, ASubHomeCanStandInForTheMainHome) {
  GiveCreatureAt({});
  save_.main_box_id = server_.GiveSubHome(uid());
  const int guest = server_.GiveCreature(uid(), 1002, save_.main_box_id);
  save_.nubiSavePoints.push_back({guest, 2100, 0});  // Beyond this narrower room.
  LogIn();
  Shot("sub_home");
  EXPECT_TRUE(IsShown("UI_Main/_subHome"));
  EXPECT_FALSE(IsShown("_mainHome"));
  EXPECT_EQ(Count("UI_Main/ZovevuvaInst"), 1);
  // The saved 2100 lies outside the room, so the creature is held at the x of P1.
  EXPECT_EQ(InRoom(guest).x, UI_Main::Inst().GetP1().LocalPosition().x);
  EXPECT_EQ(LastRequest(kShownHome).GetInt("box_id"), save_.main_box_id);

  // Changing the save alone is not enough; ReCheckHomeBack swaps the room and its creatures and
  // tells the server.
  GameMain::saveData().main_box_id = 0;
  UI_Main::Inst().ReCheckHomeBack();
  Settle();
  EXPECT_TRUE(IsShown("_mainHome"));
  EXPECT_FALSE(UI_Main::Inst().creatures->Find(guest));
  EXPECT_EQ(LastRequest(kShownHome).GetInt("box_id"), 0);
}

TEST_F(Home, ANewCreatureAppearsOnlyInTheHomeThatItJoins) {
  const int room = save_.main_box_id = server_.GiveSubHome(uid());
  LogIn();
  // Mail and daily task rewards go to the main home, 0, while an exchange goes to the home on
  // show. The key under which the creature arrives differs as well.
  const struct {
    RewardSource source;
    const char* key;
    int home;
  } cases[] = {
      {RewardFrom::kMail, "nubi", 0},
      {RewardFrom::kDailyTask, "nubi", 0},
      {RewardFrom::kExchange, "nu", room},
  };
  for (const auto& [source, key, home] : cases) {
    // The creature exists only on the server until GrantReward reads it from the answer.
    const int udid = server_.GiveCreature(uid());
    const WireObject answer = WireObject().PutObject(key, WireCreature(udid));
    GrantReward({RewardKind::kCreature, 1001}, answer, source);
    Settle();
    EXPECT_EQ(NubiManager::GetNubi(udid)->pocket_index, home) << key;
    EXPECT_EQ(UI_Main::Inst().creatures->Find(udid) != nullptr, home == room) << key;
  }
}

TEST_F(Home, FallsBackToTheMainHomeWithItsCreatures) {
  const int udid = GiveCreatureAt({});
  const int existing = server_.GiveSubHome(uid());
  for (const bool refused : {false, true}) {
    // Two causes lead to the same fallback: first a saved id that no sub home has, then a real one
    // whose list the server refuses to send.
    save_.main_box_id = refused ? existing : existing + 1;
    if (refused) server_.RefuseNext(kSomeError, kSubHomes);
    LogIn();
    EXPECT_EQ(GameMain::GetMainBoxId(), 0);
    EXPECT_TRUE(IsShown("_mainHome"));
    EXPECT_TRUE(UI_Main::Inst().creatures->Find(udid));
    EXPECT_EQ(LastRequest(kShownHome).GetInt("box_id"), 0);
  }
}

TEST_F(Home, TheMenuTogglesAndARefusedEntryLeavesTheHomeShown) {
  const int udid = GiveCreatureAt({});
  LogIn();
  Tap("@ClickMenuBt");
  Shot("menu");
  EXPECT_EQ(Count("@ClickMenu"), 5);
  for (const auto& [entry, request] :
       {std::pair{"1", kRanking}, {"3", kStore}, {"4", kAchievements}}) {
    // A refused entry must send one request, give a hint and lift the waiting state, with the menu
    // still open for the next entry.
    server_.RefuseNext(kSomeError, request);
    Tap(std::string("_menuGrid/") + entry);
    Confirm();
    EXPECT_EQ(RequestCount(request), 1) << entry;
    EXPECT_NE(TakeHint(), "") << entry;
    EXPECT_FALSE(IsWaiting());
  }
  Tap("@ClickMenuBt");
  EXPECT_FALSE(IsShown("_menuPanel"));

  // The care menu would lie over the other, and take its taps.
  Tap("@ClickMenuBt");
  TapAt(OnScreen(udid));
  EXPECT_TRUE(IsShown("nubiEvent"));
  EXPECT_FALSE(IsShown("_menuPanel"));
  // The reverse case: opening the menu must close the care menu and its status panel.
  Tap("@ClickMenuBt");
  EXPECT_TRUE(IsShown("_menuPanel"));
  EXPECT_FALSE(IsShown("nubiEvent") || IsShown("nubiStatus"));
}

TEST_F(Home, EachButtonOpensItsScreen) {
  const std::pair<std::string, std::string> ways[] = {{"_menuGrid/0", "UI_Item"},
                                                      {"_menuGrid/1", "UI_Rank"},
                                                      {"_menuGrid/2", "UI_ZoveVuva"},
                                                      {"_menuGrid/3", "UI_Store"},
                                                      {"_menuGrid/4", "UI_Achive"},
                                                      {"_functionPanel/0", "UI_NubiPack"},
                                                      {"_functionPanel/1", "UI_Chat"},
                                                      {"_functionPanel/2", "UI_Friend"},
                                                      {"_functionPanel/4", "UI_DecoratePack"},
                                                      {"@ClickSetting", "UI_Setting"},
                                                      {"@ClickDaily", "UI_Daily"},
                                                      {"@ClickMailBt", "UI_Mail"},
                                                      {"_lotteryBt", "UI_Lottery"}};
  LogIn();
  for (const auto& [button, screen] : ways) {
    // Entries of the menu grid need the panel open and the other buttons need it closed, so the
    // toggle is tapped only when the state is wrong. For _functionPanel/0 with the panel still
    // open, false differs from true and the tap closes it.
    if (button.starts_with("_menuGrid") != UI_Main::Inst().IsMenuPanelOpen()) Tap("@ClickMenuBt");
    Tap(button);
    Confirm();
    ASSERT_TRUE(IsShown(screen)) << button;
    // Closing through the common base class lets one loop serve every screen.
    NodeOf(screen).Get<UIScreen>()->Close();
    Settle();
    EXPECT_TRUE(UI_Main::Inst().IsActive() && UI_Main::IsFocus()) << screen;
  }
}

TEST_F(Home, TheSlideModeCyclesAndIsSaved) {
  LogIn();
  // Four taps go through 1, 2 and 3 and wrap to 0. The fifth ends on 1, so that after the restart
  // a saved mode can be told from the starting one.
  for (const int mode : {1, 2, 3, 0, 1}) {
    Tap("@ClickEnableSlide");
    EXPECT_EQ(TextOf("SideHint/Text"), Text(341 + mode));
    EXPECT_TRUE(NodeOf("_SlideSwitch").Children().at(mode)->IsActive());
    Shot("slide_" + std::to_string(mode));
  }
  Restart();
  EXPECT_TRUE(NodeOf("_SlideSwitch").Children().at(1)->IsActive());
  EXPECT_FALSE(NodeOf("_SlideSwitch").Children().at(0)->IsActive());
}

TEST_F(Home, QuitsOnlyAfterAYes) {
  LogIn();
  Tap("UI_Main/@ClickClose");
  EXPECT_EQ(Confirm(false), Text(245));
  // Gives a wrongly started exit time to show itself before the check.
  Wait(1);
  EXPECT_FALSE(Client().WantsToQuit());
  Tap("UI_Main/@ClickClose");
  Confirm();
  Wait(0.5);
  EXPECT_TRUE(Client().WantsToQuit());
  // A proper exit also ends the session on the server.
  EXPECT_FALSE(server_.IsOnline(uid()));
}

TEST_F(Home, TheSecondPageOfTheBarHasTheQuickItemsStillHeld) {
  save_.quicks = {221, 222, 201};
  LogIn();
  Tap("@ClickPageBt");
  Shot("quick_items");
  EXPECT_EQ(TextOf("_pageText"), "2");
  // Three items are pinned, but only the first two show an amount; the third label is empty and a
  // single add cell is shown.
  EXPECT_EQ(TextsOf("sceneItemManager/_am"), (std::vector<std::string>{"2", "1", ""}));
  EXPECT_EQ(Count("sceneItemManager/_add"), 1);

  // As a prize does, behind the bar's back.
  GameMain::Inst().GetItem(221)->AddAmonut(3);
  // The bar is not told of the change; it has to pick up the new amount, 2 + 3 = 5, while frames
  // run.
  Wait(0.1);
  EXPECT_EQ(TextsOf("sceneItemManager/_am").at(0), "5");

  // Turning the page away and back makes the bar read the pins again, and with none left it shows
  // its placeholder.
  GameMain::Inst()._quicks.clear();
  Tap("@ClickPageBt");
  EXPECT_EQ(Count("_functionItem"), 5);
  Tap("@ClickPageBt");
  EXPECT_TRUE(IsShown("_noitem"));
  EXPECT_FALSE(IsShown("sceneItemManager/_items"));
}

TEST_F(Home, AnotherHeadIsSentAndShown) {
  const int other = 20002;
  // The server must list the head as owned before the login.
  server_.Edit(uid(), [&](server::Account& account) { account.heads.insert(other); });
  LogIn();
  PlayerStatus& status = *UI_Main::Inst().playerStatus;
  // Choosing the head already worn must not send a request.
  status.OnHeadSelect(GameMain::player().head_id);
  Settle();
  EXPECT_EQ(RequestCount(kChangeHead), 0);

  server_.RefuseNext(kSomeError, kChangeHead);
  status.OnHeadSelect(other);
  Settle();
  EXPECT_NE(TakeHint(), "");
  // The picture may change only once the server has agreed, so a refusal leaves the old one.
  EXPECT_NE(SpriteOf("playerStatus/_pic"), HeadSprite(other));

  status.OnHeadSelect(other);
  Settle();
  EXPECT_EQ(SpriteOf("playerStatus/_pic"), HeadSprite(other));
}

TEST_F(Home, TheBannersTurnAndOfferTheirLinks) {
  LogIn();
  const Vec2 middle = CentreOf("NubiBannerView");
  // A banner within 2 units of the view's middle counts as centred.
  const auto is_centred = [&](const char* row) { return Distance(CentreOf(row), middle) < 2; };
  EXPECT_TRUE(is_centred("52001"));
  TapAt(middle);
  EXPECT_EQ(Confirm(), Text(229, {{"%u", Text(45511)}}));
  EXPECT_EQ(Client().Events().urls, std::vector{Text(45511)});

  Drag(middle + Vec2{180, 0}, middle - Vec2{180, 0});
  Wait(1);
  EXPECT_TRUE(is_centred("52002"));
  Shot("banner");
  EXPECT_EQ(NodeOf("52002").Scale().x, 1.95f);
  TapAt(middle);
  // An empty answer means no question was asked: this banner has no link to offer.
  EXPECT_EQ(Confirm(), "");
  for (const char* next : {"52003", "52001"}) {
    // Long enough for one automatic turn but not for two. After 52003 the row wraps round to
    // 52001.
    Wait(5.5);
    EXPECT_TRUE(is_centred(next)) << next;
  }
}

TEST_F(Home, ACrowdedRoomIsFewDrawCallsAndIdlesWithoutAllocating) {
  FillHome(server_, uid());
  LogIn();
  Engine& engine = Client().MakeCurrent();
  // Lets the start-up work finish, so that only the idle state is measured.
  Wait(2);
  Shot("crowd");
  EXPECT_LE(engine.BuildFrame().DrawCalls(), 30u);
  const std::size_t before = AllocationCount();
  // Three seconds of frames at 60 a second, run directly on the engine so that the test's own
  // helpers add nothing to the count.
  for (int frame = 0; frame < 180; ++frame) engine.RunFrame(1.f / 60);
  EXPECT_EQ(AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace zv
