/*
 * Follows droppings from the server's account onto the home screen and back as harvest requests.
 * Each test sets the amounts before login, then lines the objects up at known places, because a
 * sweep is judged by position. Picking up changes the shown counter at once, while the request
 * goes out only when the sweep ends, so the tests look at the client and the server separately.
 */
#include "data/rows/ids.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "screens/home/main/ui_main.h"
#include "server/game/tables.h"
#include "support/game_test.h"
#include "world/adverts/ad_manager.h"
#include "world/droppings/drop_pool.h"
#include "world/records/player.h"
#include "world/records/zovevuva_home.h"

namespace zv {
namespace {

constexpr RequestKind kHarvest{server::Cmd::kMain, 6};

class DroppingsTest : public GameTest {
 protected:
  // Replaces the account's droppings before the login, so that the client gets them with its first
  // data.
  void LogInWith(server::Droppings droppings) {
    server_.Edit(uid(), [&](server::Account& me) { me.home = droppings; });
    LogIn();
  }

  // Across the screen, 200 apart, from x -400 on.
  void LineUp() {
    // Five droppings end up at -400, -200, 0, 200 and 400.
    float x = -400;
    for (const NodeView& view : QueryScene("DropItem")) {
      view.node->SetWorldPosition(Vec2{x, 0} / kLocalUnitsPerWorldUnit);
      x += 200;
    }
  }

  // Follows the room's right marker, so a change means that the room was scrolled.
  float RoomOffset() { return UI_Main::Inst().GetP1().WorldPosition().x; }
};

TEST_F(DroppingsTest, ASweepTakesWhatIsUnderThePointerAndSendsItOnRelease) {
  LogInWith({.normal = 2, .gold = 2, .rainbow = 1});
  LineUp();
  const float offset = RoomOffset();

  Client().Down({-400, 0});
  // The press alone already takes the first one, and the counter rises from 500 before anything is
  // sent.
  EXPECT_EQ(TextOf("UI_Main/_poo"), "x501");
  Client().Move({-300, 110});
  Client().Move({300, 110});  // Along the line, and just out of reach of it.
  EXPECT_EQ(Count("DropItem"), 4);
  Client().Move({400, 0});
  EXPECT_EQ(Count("DropItem"), 3);
  // The path between two pointer positions counts, not just its ends: this one jump takes the
  // three left at 200, 0 and -200.
  Client().Move({-400, 0});  // So quickly that the frames show it at the ends only.
  EXPECT_EQ(Count("DropItem"), 0);
  EXPECT_EQ(std::ranges::count(Client().Events().sounds, "poo01"), 5);
  // Of the five, only the two normal ones add to this counter.
  EXPECT_EQ(TextOf("UI_Main/_poo"), "x502");
  Settle();
  EXPECT_EQ(RequestCount(kHarvest), 0);
  // While it sweeps, the pointer must not scroll the room as well.
  EXPECT_EQ(RoomOffset(), offset);

  Client().Up();
  Settle();
  const WireObject request = LastRequest(kHarvest);
  EXPECT_EQ(request.GetInt("poo"), 2);
  EXPECT_EQ(request.GetInt("poo_gold"), 2);
  EXPECT_EQ(request.GetInt("poo_rainbow"), 1);
  EXPECT_EQ(GameMain::home().CounterPoo(), 0);
  ExpectInStepWithServer();

  // With nothing under the press, the same movement scrolls, and no empty harvest is sent.
  Drag({300, 0}, {-300, 0});
  EXPECT_NE(RoomOffset(), offset);
  EXPECT_EQ(RequestCount(kHarvest), 1);
}

TEST_F(DroppingsTest, OnlyAPressOnTheRoomSweeps) {
  LogInWith({.normal = 5});
  LineUp();
  // The first drag begins on a button and the second under the loading cover. Both cross the line
  // without taking anything.
  Drag(CentreOf("@ClickMailBt"), {0, 0});
  UI_Common::Inst().ShowLoadingFlower(true);
  Drag({-400, 0}, {400, 0});
  EXPECT_EQ(Count("DropItem"), 5);
}

TEST_F(DroppingsTest, ASweepThatIsCutShortIsSentAndFreesTheRoom) {
  LogInWith({.normal = 2});
  LineUp();
  Client().Down({-400, 0});
  // Closing the screen ends the sweep and sends the one dropping taken. The later release must not
  // leave the room stuck in sweeping, which the scroll below proves.
  UI_Main::Inst().Close();
  Client().Up();
  Settle();
  EXPECT_EQ(OnServer().home.normal, 1);

  UI_Main::Inst().Show();
  const float offset = RoomOffset();
  Drag({300, 200}, {-300, 200});
  EXPECT_NE(RoomOffset(), offset);
}

TEST_F(DroppingsTest, ARefusedHarvestPaysNothing) {
  LogInWith({.normal = 1});
  LineUp();
  server_.RefuseNext(1, kHarvest);
  TapAt({-400, 0});
  EXPECT_NE(TakeHint(), "");
  // The pick-up was shown before the answer came, so a refusal has to restore both the dropping
  // and the counter.
  EXPECT_EQ(GameMain::home().poo_normal, 1);
  EXPECT_EQ(TextOf("UI_Main/_poo"), "x500");
}

TEST_F(DroppingsTest, InvisibleOnesAreStillHarvested) {
  // Turns the droppings fully transparent, but they still have to react to the pointer.
  save_.Poo_Volume = 0;
  LogInWith({.normal = 1});
  EXPECT_EQ(NodeOf("Droppings").Alpha(), 0);
  LineUp();
  TapAt({-400, 0});
  EXPECT_EQ(GameMain::player().poo, 501);
}

TEST_F(DroppingsTest, APollAddsTheNewOnesAndReusesFreeObjects) {
  server_.GiveCreature(uid());
  LogInWith({.normal = 3});
  LineUp();
  // Takes all three, which leaves three free objects for the poll to use again.
  Drag({-400, 0}, {0, 0});
  server_.Edit(uid(), [](server::Account& me) { me.unseen = {.normal = 2, .gold = 1}; });
  UI_Main::Inst().Show();
  Settle();
  EXPECT_EQ(Count("Droppings/#i_035"), OnServer().home.normal);
  EXPECT_EQ(Count("Droppings/#i_036"), OnServer().home.gold);
  // Counts hidden objects as well. A pool that made new ones while others were free would have
  // more children than droppings.
  EXPECT_EQ(std::ssize(NodeOf("Droppings/_grid").Children()), OnServer().home.Total());
}

TEST_F(DroppingsTest, AnAdvertFollowsTheHarvestThatPassesTheLimit) {
  // Read from the table, so the test still holds when the limit is changed there.
  const int limit = server_.tables().Effect(EffectId::kHarvestAdvert).ParmB;
  LogInWith({.normal = limit + 1});
  ADManager::Inst().LoadRewardedAd();
  Wait(2);
  // All but one lie on the same spot, so the first tap harvests exactly the limit and shows no
  // advert. The single one left then passes it.
  for (const NodeView& view : QueryScene("DropItem")) view.node->SetWorldPosition({});
  NodeOf("DropItem").SetWorldPosition({0.3f, 0});

  TapAt({0, 0});
  EXPECT_FALSE(IsShown("Rewarded"));
  TapAt({290, 0});
  EXPECT_TRUE(IsShown("Rewarded"));
}

}  // namespace
}  // namespace zv
