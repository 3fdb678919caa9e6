#include "screens/home/main/ui_main.h"
#include "support/game_test.h"

namespace zv {
namespace {

using Home = GameTest;

TEST_F(Home, ShowsThePlayerAndTheCreaturesAfterTheLogin) {
  for (const int species : {1001, 1003, 1010}) server_.GiveCreature(uid(), species);
  server_.Edit(uid(), [](server::Account& account) { account.creatures[0].feed = 2; });
  LogIn();
  Shot("home");
  EXPECT_TRUE(UI_Main::IsFocus());
  EXPECT_EQ(Count("UI_Main/_zovevuvas"), 3);
  EXPECT_EQ(TextOf("UI_Main/_poo"), "x500");
  Tap("_zovevuvas[1]");
  Wait(1);
  Shot("radial");
  Tap("MenuButton");
  Shot("menu");
}

}  // namespace
}  // namespace zv
