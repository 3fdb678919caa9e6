/*
 * Plays one friendship through two running clients against a shared test server: a request, its
 * acceptance, chat both ways, a home visit and a wash. The second client is itself a fixture,
 * built by hand inside the test, with its account written to disk before it launches. Scene and
 * game-state queries answer for whichever client ran last, so each side settles before its checks.
 */
#include "data/data_utility.h"
#include "platform/storage/credential_store.h"
#include "platform/storage/preferences.h"
#include "screens/social/social_test.h"
#include "world/records/nubi_manager.h"

namespace zv {
namespace {

using testing::ElementsAre;

// A second real client, with its own driver and data folder. Queries see the client that ran last.
class OtherPlayer : public ClientTest {
 public:
  using ClientTest::Answer;
  using ClientTest::Confirm;
  using ClientTest::Settle;
  using ClientTest::Tap;
  using ClientTest::Wait;

  OtherPlayer(const DriverOptions& options, PlayerSaveData save, const TestAccount& account) {
    options_ = options;
    options_.launch.data_dir = data_dir_.Path();
    keeps_title_ = true;
    save.Uid = account.uid;
    // The password and the save must both be in this client's own folder before Launch() starts
    // it.
    MakeFileCredentialStore(data_dir_.Path())->Store(account.uid, account.password);
    Preferences preferences(data_dir_.Path());
    preferences.SetString("PlayerSaveJ", DataUtility::SerializeObject(save));
    preferences.Flush();
    Launch();
    Tap("@ClickToStart");
    Wait(5);
  }
  // GoogleTest runs TearDown() only for fixtures it creates, so this one quits its client itself.
  ~OtherPlayer() override { Quit(); }

 private:
  // Pure virtual in testing::Test, so no object could be made by hand without it.
  void TestBody() override {}
};

using FriendshipJourney = SocialTest;

TEST_F(FriendshipJourney, TwoClientsMeetChatVisitAndWash) {
  const auto notices = [&] { return TextsOf("SingleMessageItem/_text"); };
  const TestAccount account = server_.CreateAccount("Kiki");
  const int udid = server_.GiveCreature(account.uid);
  server_.EditCreature(account.uid, udid, [](server::Creature& nubi) { nubi.cur_clean = 0; });
  LogIn();
  OtherPlayer kiki(options_, save_, account);

  Settle();
  OpenFriends();
  Tap("@ClickAddFriend");
  Answer("Kiki");
  Tap("@ClickAsk");
  Tap("UI_Friend/Close");

  kiki.Settle();
  kiki.Tap("SceneItemManager/2");
  kiki.Tap("UI_Friend/@ClickFilter[1]");
  kiki.Tap("_askbt");
  kiki.Confirm();
  kiki.Tap("UI_Friend/@ClickFilter[0]");
  kiki.Tap("FriendItem");
  kiki.Tap("Write");
  kiki.Answer("Come over! 🛁");

  Settle();
  EXPECT_THAT(notices(), ElementsAre("Kiki:Come over! 🛁"));
  OpenFriends();
  EXPECT_TRUE(IsShown("_unreadMsg") && IsShown("_online"));
  Tap("FriendItem");
  Say("On my way");
  Tap("@ClickViewHome");
  EXPECT_EQ(TextOf("UI_HomeViewer/Owner/_name"), "Kiki");
  Tap("HomeViewItems/221");
  Confirm();
  ExpectInStepWithServer();
  const std::string washed_line = Text(20094, {{"%a", Text(40221)}});

  kiki.Settle();
  EXPECT_THAT(notices(), ElementsAre(Text(20095, {{"%a", kPlayerName}})));
  // Read from Kiki's client, which settled last: the wash took the creature from the 0 set at the
  // start to 400.
  EXPECT_EQ(NubiManager::GetNubi(udid)->cur_clean, 400);
  kiki.Wait(5);
  EXPECT_THAT(TextsOf("FriendChat/_content"),
              ElementsAre("Come over! 🛁", "On my way", washed_line));
}

}  // namespace
}  // namespace zv
