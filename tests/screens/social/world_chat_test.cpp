/*
 * Tests the world chat with a Bot as the other writer, which asks the server directly while the
 * client learns of new lines by polling. Opening the window polls at once and then again about
 * every three seconds, so the tests wait 3.1 seconds for fresh lines. Lines are listed from the
 * newest to the oldest.
 */
#include "screens/social/social_test.h"

namespace zv {
namespace {

using testing::ElementsAre;

class WorldChatTest : public SocialTest {
 protected:
  static constexpr RequestKind kPoll{Cmd::kMarket, 6};

  // Sends the client's own language setting along with the line.
  void Write(Bot& bot, const std::string& text) {
    bot.Ask(Cmd::kMarket, 7, WireObject().PutInt("lan", save_.LanguageSet).PutText("msg", text));
  }
  std::vector<std::string> Lines() { return TextsOf("UI_Chat/_content"); }
};

TEST_F(WorldChatTest, KeepsTheNewestHundredLinesOnceEach) {
  Bot other(server_, server_.CreateAccount());
  for (int i = 1; i <= 40; ++i) Write(other, std::to_string(i));
  LogIn();
  OpenChat();
  EXPECT_EQ(TextOf("UI_Chat/_name"), Text(247));
  Tap("UI_Chat/Close");
  EXPECT_TRUE(HomeFocus::IsFocus());
  OpenChat();
  // Reopening fetches the same 40 lines again, which must not make them 80.
  EXPECT_EQ(Lines().size(), 40u);

  // The pauses add up to 6.5 seconds, so polls fall between the writes and their answers overlap.
  // Of 105 lines the newest 100 stay, 105 down to 6.
  for (int i = 41; i <= 105; ++i) {
    Write(other, std::to_string(i));
    Wait(0.1);
  }
  Wait(3.1);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines.front(), "105");
  EXPECT_EQ(lines.back(), "6");
}

TEST_F(WorldChatTest, SendsAfterItsFirstSecondsAndBefriendsOnlyOthers) {
  const TestAccount kiki = server_.CreateAccount("Kiki");
  Bot other(server_, kiki);
  Write(other, "Anyone here?");
  LogIn();
  OpenChat();
  Say("Me!");
  EXPECT_EQ(TakeHint(), Yellow(Text(251)));
  Wait(3);
  Say("Me!");
  EXPECT_THAT(Lines(), ElementsAre("Me!", "Anyone here?"));

  // Slot 0 holds the player's own line, being the newest, and its picture offers no friendship.
  Tap("ChatSlot[0]/_pic");
  EXPECT_FALSE(IsShown("ConfirmWindow"));
  for (const bool yes : {false, true}) {
    Tap("ChatSlot[1]/_pic");
    EXPECT_EQ(Confirm(yes), Text(282));
    EXPECT_FALSE(HomeFocus::IsFocus());
  }
  Tap("@ClickAsk");
  EXPECT_TRUE(OnServer().friends.contains(kiki.uid));
  EXPECT_FALSE(IsShown("FriendAskPanel") || IsShown("UI_Friend"));
}

TEST_F(WorldChatTest, StaysClosedAfterALatePollOrARefusal) {
  LogIn();
  OpenChat();
  Shot("chat_empty");
  server_.HoldAnswers(kPoll);
  Wait(3.1);
  Tap("UI_Chat/Close");
  ReleaseAnswers();
  Wait(4);
  // One poll came from opening and one from the wait. None may follow in the 4 seconds after
  // closing.
  EXPECT_EQ(RequestCount(kPoll), 2);
  EXPECT_FALSE(IsShown("UI_Chat"));

  server_.RefuseNext(1131, kPoll);
  OpenChat();
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsShown("UI_Chat") || IsWaiting());
  EXPECT_TRUE(HomeFocus::IsFocus());
}

TEST_F(WorldChatTest, AwkwardTextsStayInsideTheirRows) {
  const TestAccount writer = server_.CreateAccount();
  Bot other(server_, writer);
  for (const std::string& text : AwkwardTexts()) {
    // Renaming before each line makes name, tag and message awkward together.
    Rename(writer.uid, text);
    Write(other, text);
  }
  LogIn();
  OpenChat();
  ExpectTextsStayInside("ChatSlot");
  Shot("chat");
}

}  // namespace
}  // namespace zv
