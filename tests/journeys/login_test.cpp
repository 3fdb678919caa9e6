/*
 * Drives a client through its start, sign-up, login and the loss of its connection, against a test
 * server whose state the tests change. What concerns the start, such as a new table, a closed gate
 * or a stopped server, is set before the launch; kicks and drops come once the client is running.
 * Results are read from the screen, the client's events and the server's own request counts.
 */
#include "frame/format.h"
#include "frame/game_main.h"
#include "platform/storage/files.h"
#include "support/game_test.h"
#include "world/records/nubi_manager.h"
#include "world/records/player.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr RequestKind kCreate = {server::Cmd::kMain, 0};
constexpr RequestKind kLogin = {server::Cmd::kMain, 1};
constexpr RequestKind kHeartbeat = {server::Cmd::kMain, 4};

using LoginJourney = GameTest;

TEST_F(LoginJourney, ANewcomerUpdatesSignsUpAndComesBack) {
  server_.PublishTable("item", 2);
  Launch();
  Shot("download");
  EXPECT_THAT(Confirm(), HasSubstr(" KB"));
  Shot("title");

  Tap("@ClickToStart");
  Tap("_createUserInputer");
  Client().Type("Pudding");
  Shot("sign-up");
  Tap("_createUser/Confirm");
  EXPECT_EQ(Confirm(), "Pudding" + Text(107));
  Wait(3);
  ASSERT_FALSE(IsShown("UI_Login"));
  EXPECT_FALSE(IsWaiting());
  EXPECT_EQ(GameMain::player().player_name, "Pudding");
  ExpectInStepWithServer();

  const PlayerSaveData first = GameMain::saveData();
  // An empty password would be found in any text, so the searches below would mean nothing.
  ASSERT_FALSE(first.Pwd.empty());
  EXPECT_FALSE(Logged(first.Pwd));
  Restart();
  EXPECT_EQ(GameMain::player().uid, first.Uid);
  // Still one after the restart: the second start logs in with the stored account, and the table
  // fetched by the first is not requested again.
  EXPECT_EQ(RequestCount(kCreate), 1);
  EXPECT_EQ(server_.WebRequests("HotfixRequestHandler.php").size(), 1u);
  EXPECT_FALSE(Logged(first.Pwd));

  int saves = 0;
  for (const auto& file : std::filesystem::directory_iterator(data_dir_.Path())) {
    const std::string bytes = ReadFile(file.path()).value_or("");
    if (bytes.find("PlayerSaveJ") == bytes.npos) continue;
    ++saves;
    EXPECT_THAT(bytes, Not(HasSubstr(first.Pwd)));
  }
  // Without this count the loop could pass having found no save to search.
  EXPECT_EQ(saves, 1);
}

TEST_F(LoginJourney, ASignUpThatIsLostWithTheConnectionCanBeSentAgain) {
  Launch();
  Tap("@ClickToStart");
  // Held back, the answer can't arrive before the link is cut, so the sign-up is lost while the
  // client waits for it.
  server_.HoldAnswers();
  Tap("@ConfirmCreateUserWithoutName");
  server_.DropConnections();
  ReleaseAnswers();
  ASSERT_FALSE(IsWaiting());

  Tap("@ConfirmCreateUserWithoutName");  // Finds the link dead, and connects again.
  Tap("@ConfirmCreateUserWithoutName");
  Wait(3);
  EXPECT_FALSE(IsShown("UI_Login"));
}

TEST_F(LoginJourney, TheRecordsAreTheServers) {
  const int creature = server_.GiveCreature(uid());
  LogIn();
  EXPECT_TRUE(Heard("nubi_04"));
  EXPECT_TRUE(NubiManager::GetNubi(creature));
  EXPECT_EQ(GameMain::Inst()._decorates.size(), OnServer().decorations.size());
  ExpectInStepWithServer();
}

TEST_F(LoginJourney, AKickEndsTheGameAfterItsMessage) {
  LogIn();
  Push(server::KickPush("Elsewhere"));
  // Longer than the 45 s heartbeat, so a client that would log in again by itself has had time to.
  Wait(50);
  EXPECT_FALSE(server_.IsOnline(uid()));
  EXPECT_FALSE(Client().WantsToQuit());
  EXPECT_EQ(TakeHint(), "[FFFF00]Elsewhere");
  EXPECT_TRUE(Client().WantsToQuit());
}

TEST_F(LoginJourney, MaintenanceLeavesOnlyTheWayOut) {
  server_.CloseGate("We are tidying the burrow.\nBack at 14:00.");
  LaunchWithAccount();
  Shot("maintenance");
  EXPECT_EQ(TextOf("_msg"), "We are tidying the burrow.\nBack at 14:00.");
  TapAt({0, 0});
  EXPECT_TRUE(server_.Logins().empty());

  const auto squeaks = [this] {
    Tap("@ClickBack");
    return std::ranges::count(Client().Events().sounds, "nubi_01");
  };
  // The same tap counts no squeak right after the start, one after three seconds, and still one
  // when repeated at once.
  EXPECT_EQ(squeaks(), 0);
  Wait(3);
  EXPECT_EQ(squeaks(), 1);
  EXPECT_EQ(squeaks(), 1);

  Tap("@CloseGame");
  EXPECT_TRUE(Client().WantsToQuit());
}

TEST_F(LoginJourney, ANewerBuildIsAnnouncedOnce) {
  server_.PublishBuild(2);
  save_.LanguageSet = LanguageSlot::kJapanese;
  LaunchWithAccount();
  Tap("@ClickToStart");
  Shot("update");
  EXPECT_EQ(RequestCount(kLogin), 0);
  Tap("_BtUpdate");
  EXPECT_THAT(Client().Events().urls, ElementsAre("https://example.org/update/Jp"));
  Tap("_BtSkip");
  PassTitle();
}

TEST_F(LoginJourney, ADroppedConnectionIsMendedByTheNextHeartbeat) {
  LogIn();
  server_.DropConnections();
  // Just over one 45 s heartbeat, which finds the link dead and logs in again, hence two logins in
  // all.
  Wait(46);
  EXPECT_TRUE(server_.IsOnline(uid()));
  EXPECT_EQ(RequestCount(kLogin), 2);
  EXPECT_FALSE(IsWaiting());
  ExpectInStepWithServer();
}

TEST_F(LoginJourney, AServerThatIsDownAtTheStartComesBack) {
  server_.Stop();
  LaunchWithAccount();
  Shot("offline");
  EXPECT_EQ(TextOf("_floatHint/Text"), Text(90100));
  Tap("@ClickToStart");
  EXPECT_THAT(TakeHint(), HasSubstr("Connection failed!"));
  EXPECT_FALSE(IsWaiting());
  server_.Start();
  PassTitle();
}

TEST_F(LoginJourney, AServerThatGoesDownDuringPlayComesBack) {
  LogIn();
  server_.Stop();
  Wait(46);
  EXPECT_THAT(TakeHint(), HasSubstr("Connection failed!"));
  server_.Start();
  // Twice 46 s, so that two 45 s heartbeats can fall due after the server is back.
  Wait(92);
  EXPECT_TRUE(server_.IsOnline(uid()));
  EXPECT_GT(RequestCount(kHeartbeat), 0);
  EXPECT_FALSE(IsWaiting());
}

}  // namespace
}  // namespace zv
