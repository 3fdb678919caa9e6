/*
 * Runs a whole client against a planted save and checks the state that outlives single screens:
 * language, saved lists, the daily reset, screen instances, timers, sounds and atlases. LaunchWith
 * writes the save to the preferences, starts the client on it and defines the template of a sample
 * screen. The tests then change the game, move time on with Wait or launch again, and look at what
 * is left.
 */
#include "frame/game_main.h"

#include "data/asset_manager.h"
#include "data/data_table_manager.h"
#include "frame/corutine_instance.h"
#include "frame/sound_manager.h"
#include "frame/ticks.h"
#include "frame/ui_singleton.h"
#include "platform/render/assets.h"
#include "platform/storage/preferences.h"
#include "platform/templates/schema.h"
#include "platform/templates/template_library.h"
#include "platform/widgets/label.h"
#include "support/client_test.h"

namespace zv {

// Counts its wakes, so a test can tell a screen that was built again from one that was merely
// shown again.
class UI_Sample : public UISingleton<UI_Sample> {
 public:
  void Wake() override { ++wakes; }

  int wakes = 0;
  Label* _label = nullptr;
};

ZV_COMPONENT(UI_Sample) {
  ZV_LINKS(_label);
}

namespace {

using testing::ElementsAre;

class GameMainTest : public ClientTest {
 protected:
  // The running client must quit before the save is planted, because quitting writes a save of its
  // own. The template is defined after the launch, in the engine that the launch has set up.
  void LaunchWith(std::string_view save = "{}") {
    Quit();
    Preferences preferences(data_dir_.Path());
    preferences.SetString("PlayerSaveJ", save);
    preferences.Flush();
    Launch();
    Engine::GetTemplates().Define("UI_Screens/UI_Sample",
                                  R"(<Node component="UI_Sample"><Label link="_label"/></Node>)");
  }
};

TEST_F(GameMainTest, TheSystemChoosesTheLanguageUntilThereIsAnAccount) {
  // Without a Uid the stored slot 3 gives way to the one for the locale. With a Uid it stays,
  // although the locale is still "fr" from the last round.
  for (const auto& [locale, slot] : {std::pair{"zh_CN", 0}, {"ja", 1}, {"fr", 2}}) {
    options_.locale = locale;
    LaunchWith(R"({"LanguageSet":3})");
    EXPECT_EQ(GameMain::saveData().LanguageSet, slot) << locale;
  }
  LaunchWith(R"({"Uid":5,"LanguageSet":3})");
  EXPECT_EQ(GameMain::saveData().LanguageSet, 3);
}

TEST_F(GameMainTest, LabelsFollowTheLanguageAndTheStringTable) {
  LaunchWith();
  Label& label = *UI_Sample::Inst()._label;
  // The label is given the number of a string and not its text, so it can follow both a change of
  // language and a reload of the table. Japanese is slot 1, hence the second entry of Content.
  label.SetString(127);
  GameMain::SetLanguage(LanguageSlot::kJapanese);
  EXPECT_EQ(label.Text(), "決定");
  DataTableManager::Instance().LoadIntoTable(EnumDataTables::StringData,
                                             R"([{"ID":127,"Content":["","newer"]}])");
  EXPECT_EQ(label.Text(), "newer");
}

TEST_F(GameMainTest, TheListsLoseRepeatsAndAreSavedOnQuit) {
  // Of two save points with the same udid the first is kept, so x is 10 and not 20.
  LaunchWith(R"({"quicks":[5,5,7],"nubiSavePoints":[{"udid":1,"x":10},{"udid":1,"x":20}]})");
  GameMain::Inst().GetLocalMissionFlag(4).SetCompelete();
  // The position is cut toward zero: -3.9 becomes -3, not -4.
  GameMain::Inst().GetNubiSavePoint(2).SetPos({-3.9f, 0});
  GameMain::Inst().AddFriendCancelList(8);

  Launch();
  GameMain& game = GameMain::Inst();
  EXPECT_THAT(game._quicks, ElementsAre(5, 7));
  EXPECT_EQ(game.GetNubiSavePoint(1).x, 10);
  EXPECT_EQ(game.GetNubiSavePoint(2).x, -3);
  EXPECT_TRUE(game.GetLocalMissionFlag(4).IsCompelete());
  EXPECT_TRUE(game.IsInFriendCancelList(8));
}

TEST_F(GameMainTest, TheDayBeginsHalfAMinuteAfterLocalMidnight) {
  constexpr std::int64_t kZone = 9 * 3'600'000;
  constexpr std::int64_t kMidnight = 20'000 * 86'400'000LL;
  // The clock starts at 00:00:10 local time in a zone nine hours ahead. The reset is due at
  // 00:00:30, and dayticks holds that moment of the current day in local ticks.
  options_.start_date = {kMidnight + 10'000 - kZone, kZone};
  LaunchWith();
  PlayerSaveData& save = GameMain::saveData();
  const std::int64_t today = Ticks::FromUnixMs(kMidnight + 30'000);
  save.dayticks = today - Ticks::kPerDay;
  save.disable_ann = true;

  Wait(19.5);
  GameMain::ApplyDailyReset();
  EXPECT_TRUE(save.disable_ann);
  Wait(0.2);  // With the launch's own wait this is 00:00:30 exactly.
  GameMain::ApplyDailyReset();
  EXPECT_FALSE(save.disable_ann);
  EXPECT_EQ(save.dayticks, today);
}

TEST_F(GameMainTest, AScreenWakesOnceAndADeadOneLeavesItsSuccessorAlone) {
  LaunchWith();
  EXPECT_FALSE(UI_Sample::IsUIActive());
  UI_Sample& first = UI_Sample::Inst();
  // Closing keeps the instance, so Inst returns the same object and Wake does not run a second
  // time.
  first.Close();
  EXPECT_TRUE(UI_Sample::IsUIActive());
  EXPECT_EQ(&UI_Sample::Inst(), &first);
  EXPECT_EQ(first.wakes, 1);

  // Keep ties the callback to the first screen. Called after that screen is gone, it must do
  // nothing: its body would use a dead reference, and could disturb the second screen.
  auto late_answer = first.Keep([&first] {
    first.Show();
    first.DestroySelf();
  });
  first.DestroySelf();
  EXPECT_FALSE(UI_Sample::IsUIActive());
  EXPECT_EQ(UI_Sample::FindInst(), nullptr);
  Settle();

  UI_Sample& second = UI_Sample::Inst();
  late_answer();
  EXPECT_EQ(second.wakes, 1);
  EXPECT_EQ(UI_Sample::FindInst(), &second);
  EXPECT_EQ(Count("UIRoot/UI_Sample"), 1);
}

TEST_F(GameMainTest, TimersRunLaterInOrderUnlessTheirScreenIsGone) {
  LaunchWith();
  std::vector<int> ran;
  const auto note = [&ran](int number) { ran.push_back(number); };
  CorutineInstance::TimeWaitEventInt(note, 1, 1);
  // Weak drops the call when its screen is destroyed before the half second is over, so 2 is
  // missing from the results.
  CorutineInstance::TimeWaitEventInt(UI_Sample::Inst().Weak(note), 0.5f, 2);
  // Even a delay of 0 does not run inside the call, which is why the list is still empty below.
  CorutineInstance::TimeWaitEvent([&] { note(3); }, 0);
  UI_Sample::Inst().DestroySelf();
  EXPECT_TRUE(ran.empty());
  Wait(0.9);
  EXPECT_THAT(ran, ElementsAre(3));
  Wait(0.2);
  EXPECT_THAT(ran, ElementsAre(3, 1));
}

TEST_F(GameMainTest, ASoundKeyStaysInsideTheContent) {
  LaunchWith();
  // Takes away the events of the launch, so that only the sounds of the loop are counted.
  Client().TakeEvents();
  for (const char* key : {"missing", "../Audio/win", "s_put"}) SoundManager::Inst().PlaySound(key);
  EXPECT_THAT(Client().Events().sounds, ElementsAre("s_put"));
}

TEST_F(GameMainTest, AnUnknownAtlasNumberGivesTheFirst) {
  LaunchWith();
  for (const auto& [number, name] : {std::pair{5, "nubi5"}, {6, "nubi0"}, {-1, "nubi0"}}) {
    const Atlas* atlas = AssetManager::Inst().GetNubiAtlas(number);
    // The null check matters, because two failed lookups would compare equal.
    EXPECT_TRUE(atlas && atlas == Engine::GetAssets().FindAtlas(name)) << number;
  }
}

}  // namespace
}  // namespace zv
