/*
 * Checks that what the player sets up on one run is still there on the next. The first journey
 * changes the sliders and switches, then starts again from a copy of the data folder and expects
 * the same screen. The second reads the account's code from a hint, types it into a client with an
 * empty folder, and restarts to see that the account was stored there. Along the way it checks
 * that the password stays out of the log.
 */
#include <filesystem>

#include "frame/game_main.h"
#include "support/game_test.h"
#include "world/records/player.h"

namespace zv {
namespace {

using SettingsJourney = GameTest;

TEST_F(SettingsJourney, EverySettingSurvivesARestart) {
  LogIn();
  Tap("@ClickSetting");
  // The offsets from the middle of each slider pick its value: -96 gives 25%, 2 gives 50% and 99
  // gives 75%.
  for (const auto& [slider, x] : {std::pair{"_bgm", -96.f}, {"_sound", 2.f}, {"_poo", 99.f}}) {
    TapAt(CentreOf(std::string("UI_Setting/") + slider) + Vec2{x, 0});
  }
  for (const char* row : {"@ClickFreeNubi", "@ClickUseItemAnimation", "@ClickUseSingleMsg",
                          "@ClickDeleteDecorate", "UI_Setting/_btJp"}) {
    Tap(row);
  }
  const auto expect_changed = [&] {
    EXPECT_EQ(TextOf("UI_Setting/_title"), "設定");
    EXPECT_EQ(Count("UI_Setting/_btJp/Check"), 1);
    EXPECT_EQ(TextOf("_bgmText"), "25%");
    EXPECT_EQ(TextOf("_soundText"), "50%");
    EXPECT_EQ(TextOf("_pooText"), "75%");
    EXPECT_TRUE(IsShown("_nubi_free_bt"));
    EXPECT_FALSE(IsShown("_useItemAni_bt"));
    EXPECT_FALSE(IsShown("_useSingleMsg_bt"));
    EXPECT_FALSE(IsShown("_deleteDecorate_bt"));
  };
  expect_changed();
  Shot("settings_changed");
  Tap("UI_Setting/Close");
  // The third slider sets the opacity of the droppings in the home, so 75% shows as 0.75.
  EXPECT_NEAR(NodeOf("UI_Main/droppool").Alpha(), 0.75f, 0.01f);

  // The folder as a crash would leave it, without the save of an orderly exit.
  const TempDir crashed;
  std::filesystem::copy(data_dir_.Path(), crashed.Path(), std::filesystem::copy_options::recursive);
  options_.launch.data_dir = crashed.Path();
  Restart();
  Tap("@ClickSetting");
  expect_changed();
  Quit();
}

TEST_F(SettingsJourney, AnAccountMovesToAFreshDataFolder) {
  LogIn();
  Tap("@ClickSetting");
  Tap("@ClickInheritBt");
  Shot("settings_code");
  const std::string id = std::to_string(uid());
  const std::string& password = account().password;
  ASSERT_THAT(TakeHint(), testing::HasSubstr(id + "\n" + password));
  EXPECT_FALSE(Logged(password));

  const TempDir new_device;
  options_.launch.data_dir = new_device.Path();
  Launch();
  // An empty folder has no account, so the login below can come from the typed code alone.
  ASSERT_EQ(GameMain::saveData().Uid, 0);
  Tap("@ClickInherit");
  Tap("_inputUid");
  Client().Type(id);
  Tap("_inputPwd");
  Client().Type(password);
  Shot("inherit");
  EXPECT_THAT(TextOf("_inputPwd/Text"), testing::Not(testing::HasSubstr(password)));
  Tap("UI_Inherit/@ClickConfirm");
  EXPECT_EQ(TakeHint(), std::string("[00FF00]Hi~ ") + kPlayerName);
  EXPECT_FALSE(IsShown("UI_Inherit"));
  PassTitle();
  EXPECT_FALSE(Logged(password));

  Restart();
  EXPECT_EQ(GameMain::player().uid, uid());
  ExpectInStepWithServer();
  Quit();
}

}  // namespace
}  // namespace zv
