/*
 * Tests the settings screen and, from the title, the screen for taking over another account. Typed
 * input goes through tables of refused texts, each with its hint, and a request count of zero
 * proves that the client stopped them itself. Accepted input is then followed to the server and
 * back to the places that show it. The takeover tests also check that the saved account is left
 * alone after a failure.
 */
#include "frame/format.h"
#include "frame/game_main.h"
#include "net/announce_info.h"
#include "screens/social/settings/ui_inherit.h"
#include "support/game_test.h"
#include "world/records/player.h"

namespace zv {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

constexpr int kDecoration = 525;
constexpr RequestKind kTag{server::Cmd::kMain, 18};
constexpr RequestKind kRename{server::Cmd::kMain, 19};

class SettingsTest : public GameTest {
 protected:
  // The default of 10 crystals pays for exactly one rename.
  void Open(int crystal = 10) {
    server_.Edit(uid(), [&](server::Account& me) { me.player.crystal = crystal; });
    LogIn();
    Tap("@ClickSetting");
  }

  void Rename(const std::string& name) {
    Tap("UI_Setting/@ClickName");
    SkipDialogue();
    // The field opens with the current name in it, which has to be deleted before the new one is
    // typed.
    for (std::size_t i = 0; i < std::size(kPlayerName); ++i) Client().Press(Key::Backspace);
    Answer(name);
  }
};

TEST_F(SettingsTest, ThePasswordIsMaskedUntilItIsTapped) {
  Open();
  Shot("settings");
  const std::string masked = "Pwd:" + std::string(account().password.size(), '*');
  EXPECT_EQ(TextOf("_uid"), "Uid:" + FormatN0(uid()));
  EXPECT_EQ(TextOf("_pwd"), masked);
  Tap("@ClickPwd");
  EXPECT_EQ(TextOf("_pwd"), "Pwd:" + account().password);
  Tap("@ClickPwd");
  EXPECT_EQ(TextOf("_pwd"), masked);

  Tap("@ClickPwd");
  Tap("_btJp");
  EXPECT_EQ(TextOf("_pwd"), masked) << "a new language fills the screen afresh";
}

TEST_F(SettingsTest, ATagIsCheckedBeforeItIsSent) {
  Open();
  EXPECT_EQ(TextOf("UI_Setting/_tag"), Text(220));
  // The second text breaks two rules and gets the hint for the comma, so characters are checked
  // before length. The third has exactly 16 characters, one too many.
  const std::pair<std::string, std::string> refused[] = {{"", "Input nothing"},
                                                         {"far too long, and a comma", Text(105)},
                                                         {"sixteen letters!", Text(222)}};
  for (const auto& [tag, hint] : refused) {
    Tap("@ClickTag");
    Answer(tag);
    EXPECT_EQ(TakeHint(), hint);
  }
  EXPECT_EQ(RequestCount(kTag), 0);

  // Fifteen characters but 45 bytes in UTF-8: the limit counts characters.
  const std::string longest = "あいうえおかきくけこさしすせそ";
  Tap("@ClickTag");
  Answer(longest);
  EXPECT_EQ(TextOf("UI_Setting/_tag"), longest);
  EXPECT_EQ(OnServer().player.player_tag, longest);
}

TEST_F(SettingsTest, ARenameCostsTenCrystals) {
  Open();
  // Here the length is checked first: the third name has 11 characters and a comma and gets the
  // hint for its length. The comma gets its own hint in the short name that follows.
  const std::pair<std::string, std::string> refused[] = {{kPlayerName, Yellow(Text(179))},
                                                         {"", Text(106)},
                                                         {"eleven,long", Yellow(Text(146))},
                                                         {"a,b", Text(105)}};
  for (const auto& [name, hint] : refused) {
    Rename(name);
    EXPECT_EQ(TakeHint(), hint);
  }
  EXPECT_EQ(RequestCount(kRename), 0);

  // A refused rename must cost nothing, since the crystals have to pay for the one after it.
  server_.RefuseNext(1131, kRename);
  Rename("Strawberry");
  EXPECT_FALSE(IsWaiting());
  EXPECT_NE(TakeHint(), "");
  EXPECT_EQ(TextOf("UI_Setting/_name"), kPlayerName);

  // A typed name is shown as typed, its tags and all.
  const std::string tagged = "[FF0000]Be";
  Rename(tagged);
  EXPECT_FALSE(IsWaiting());
  Shot("renamed");
  EXPECT_THAT(TakeHint(), EndsWith("Hi~" + Verbatim(tagged)));
  EXPECT_EQ(TextOf("UI_Setting/_name"), tagged);
  EXPECT_THAT(TextOf("playerStatus/_name"), HasSubstr(tagged));
  ExpectInStepWithServer();

  // The rename used up the 10 crystals, so the next try ends in a hint instead of an input field.
  Tap("UI_Setting/@ClickName");
  SkipDialogue();
  EXPECT_EQ(TakeHint(), Text(133));
}

TEST_F(SettingsTest, TheButtonsLeadOn) {
  Open();
  Tap("@ClickTarnwillow");
  EXPECT_THAT(Client().Events().urls, testing::ElementsAre(Settings::Get().social_page_url));
  // No announcement is active, so the button has nothing to open and gives a hint.
  Tap("@ClickAnnounceBt");
  EXPECT_EQ(TakeHint(), Text(427));
  // The device line comes on every eleventh tap, here the 11th and the 22nd, so the count goes on
  // or starts again after it was shown.
  for (int tap = 1; tap <= 22; ++tap) {
    Tap("@ShowDevice");
    EXPECT_EQ(TakeHint().starts_with("DeviceType:"), tap % 11 == 0) << tap;
  }
  Tap("@ClickQA");
  Tap("UI_QA/Close");

  Tap("UI_Setting/@ClickExit");
  Confirm();
  // Quitting is delayed a little after the confirmation, so it must not have happened yet.
  EXPECT_FALSE(Client().WantsToQuit());
  Wait(0.5);
  EXPECT_TRUE(Client().WantsToQuit());
}

TEST_F(SettingsTest, ScatteringAndTheNewsCloseTheScreen) {
  server_.GiveDecoration(uid(), kDecoration);
  Open();
  const Vec2 before = NodeOf("Decoration").WorldPosition();
  Tap("@ClickResetDecorate");
  Confirm();
  EXPECT_FALSE(IsShown("UI_Setting"));
  EXPECT_NE(NodeOf("Decoration").WorldPosition(), before);

  // Sets the flag directly in the client's data, which is enough for the button to open the popup
  // this time.
  GameMain::announceInfo().Active = true;
  Tap("@ClickSetting");
  Tap("@ClickAnnounceBt");
  EXPECT_FALSE(IsShown("UI_Setting"));
  EXPECT_TRUE(IsShown("UI_Announce"));
}

class InheritTest : public GameTest {
 protected:
  void Open() {
    LaunchWithAccount();
    Tap("@ClickInherit");
  }

  std::string Try(const std::string& uid, const std::string& password) {
    // Closing and opening the screen again empties both fields, so that nothing typed in an
    // earlier try is left in them.
    UI_Inherit::Inst().Close();
    Tap("@ClickInherit");
    Tap("_inputUid");
    Client().Type(uid);
    Tap("_inputPwd");
    Client().Type(password);
    Tap("UI_Inherit/@ClickConfirm");
    return TakeHint();
  }
};

TEST_F(InheritTest, BadInputLeavesTheAccountAlone) {
  Open();
  const TestAccount other = server_.CreateAccount("Other");
  // The cases in turn: no number, no password, a number too short, one with a letter in it, a
  // password with a character that is not allowed, and the player's own number. None reaches the
  // server.
  EXPECT_EQ(Try("", "abc"), Text(154));
  EXPECT_EQ(Try("123456789", ""), Text(154));
  EXPECT_EQ(Try("12345678", "abc"), Text(155));
  EXPECT_EQ(Try("12345678x", "abc"), Text(155));
  EXPECT_EQ(Try("123456789", "ab-c"), Text(156));
  EXPECT_EQ(Try(std::to_string(uid()), "abc"), Text(158));
  EXPECT_EQ(RequestCount({server::Cmd::kMain, 3}), 0);

  // Correct in form, so the server has to refuse it. The screen stays open for another try, and
  // the saved number and password keep their values.
  EXPECT_NE(Try(std::to_string(other.uid), "wrong"), "");
  EXPECT_TRUE(IsShown("UI_Inherit"));
  EXPECT_FALSE(IsWaiting());
  EXPECT_EQ(GameMain::saveData().Uid, uid());
  EXPECT_EQ(GameMain::saveData().Pwd, account().password);
}

TEST_F(InheritTest, FetchesTheTablesAgain) {
  Open();
  Tap("@ClickCheckUpdate");
  EXPECT_THAT(TakeHint(), HasSubstr("Nothing to update!"));

  server_.PublishTable("item", 2);
  server_.PublishTable("npc", 2);
  Launch();
  // Accepts the download offered at launch. Those requests are forgotten below, so the count at
  // the end covers just the second fetch.
  Confirm();
  Wait(1);
  server_.ForgetRequests();
  Tap("@ClickInherit");
  server_.AnswerNextWebRequest("gfs", {.body = "-1"});
  Tap("@ClickCheckUpdate");
  EXPECT_EQ(TakeHint(), Text(90581));

  // The answer is the size of the download: 100001 is shown as 0.10 MB, while the -1 above led to
  // a hint and no question.
  server_.AnswerNextWebRequest("gfs", {.body = "100001"});
  Tap("@ClickCheckUpdate");
  EXPECT_THAT(Confirm(), HasSubstr("0.10 MB"));
  Wait(1);
  // Both tables are fetched again although the launch already brought them up to date.
  EXPECT_EQ(server_.WebRequests("HotfixRequestHandler.php").size(), 2u);
  EXPECT_FALSE(UI_Inherit::IsUIActive());
  PassTitle();
}

}  // namespace
}  // namespace zv
