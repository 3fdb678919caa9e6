/*
 * Tests the friends screen and its chats: the order of the list, searching and asking, accepting
 * and removing, and the polling that brings in new lines. Bots act as the other players and send
 * real requests to the test server, while RefuseNext and HoldAnswers make the answers to the
 * player's own requests fail or come late. State such as friendships and early messages is set up
 * before LogIn; the screen is then opened and driven by taps. Request counts show what was settled
 * on the client without asking the server.
 */
#include "screens/home/main/ui_main.h"
#include "screens/social/social_test.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FriendsTest : public SocialTest {
 protected:
  static constexpr RequestKind kSearch{Cmd::kMarket, 9};
  static constexpr RequestKind kList{Cmd::kMarket, 11};
  static constexpr RequestKind kAsk{Cmd::kMarket, 12};
  static constexpr RequestKind kPoll{Cmd::kFriend, 0};
  static constexpr RequestKind kSend{Cmd::kFriend, 1};

  void Find(const std::string& text) {
    Tap("@ClickAddFriend");
    Answer(text);
  }
  void TapRow(const std::string& name) { Tap("UI_Friend/_grid/=" + name); }
  // Sends a line from a friend to the player with the same request the client uses for kSend. The
  // server's clock is moved on first, so that lines written one after another do not carry the
  // same time.
  void Write(Bot& bot, const std::string& text) {
    server_.AdvanceClock(1);
    bot.Ask(Cmd::kFriend, 1,
            WireObject().PutInt("fid", uid()).PutText("msg", text).PutInt("bod", 1));
  }
  std::vector<std::string> Names() { return TextsOf("UI_Friend/_grid/_name"); }
  std::vector<std::string> Lines() { return TextsOf("FriendChat/_content"); }
};

TEST_F(FriendsTest, PutsFavouritesFirstInReverseAndThenThoseOnline) {
  // Created in the order D, C, B, A, so neither creation order nor its reverse gives the expected
  // list. The saved favourites A and C come first in reverse, giving C, A; then B, who is online,
  // and D, who is not. C is offline and still stands before B, so being a favourite outweighs
  // being online.
  const TestAccount d = NewFriend("D"), c = NewFriend("C"), b = NewFriend("B"), a = NewFriend("A");
  Bot online_a(server_, a), online_b(server_, b);
  save_.friend_favs = {a.uid, c.uid};
  LogIn();
  OpenFriends();
  EXPECT_THAT(Names(), ElementsAre("C", "A", "B", "D"));
  EXPECT_EQ(Count("_online"), 2);
  Shot("friends");

  TapRow("D");
  Tap("@ClickFavBt");
  Tap("FriendChat/Close");
  // A and C were favourites from the save, and D makes three.
  EXPECT_EQ(Count("UI_Friend/_grid/_fav"), 3);
  Restart();
  EXPECT_TRUE(GameMain::Inst()._friend_favs.Contains(d.uid));
}

TEST_F(FriendsTest, KeepsTheHomeHiddenUntilItClosesOrItsListIsRefused) {
  LogIn();
  OpenFriends();
  EXPECT_EQ(TextOf("_noFriends"), Text(269));
  Shot("friends_empty");
  // Something else may ask for the home while the friends screen is open; the request must not
  // bring it up underneath.
  UI_Main::Inst().Show();
  Settle();
  EXPECT_FALSE(IsShown("UI_Main"));
  Tap("UI_Friend/Close");
  EXPECT_TRUE(IsShown("UI_Main"));

  // With its list refused the screen closes itself, and it has to give both the home and its focus
  // back on that path too.
  server_.RefuseNext(1131, kList);
  OpenFriends();
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsShown("UI_Friend"));
  EXPECT_TRUE(IsShown("UI_Main") && HomeFocus::IsFocus());
}

TEST_F(FriendsTest, ExplainsASearchThatLeadsNowhere) {
  NewFriend("Pal");
  server_.CreateAccount("Staff", 102029276);
  LogIn();
  OpenFriends();
  // Nothing typed, a name that is already a friend, and a number nobody has: each gives its own
  // hint.
  for (const auto& [text, hint] : {std::pair<std::string, std::string>{"", Text(106)},
                                   {"Pal", Yellow(Text(275))},
                                   {"12345678", Yellow(Text(276))}}) {
    Find(text);
    EXPECT_EQ(TakeHint(), hint) << text;
  }
  EXPECT_EQ(LastRequest(kSearch).GetText("f_name"), "12345678");

  Find(std::to_string(uid()));
  SkipDialogue();
  // Four searches have been made by now and two requests sent, so the other two were settled on
  // the client.
  EXPECT_EQ(RequestCount(kSearch), 2);

  // Both of these can be found, unlike the player's own number above, but asking them ends in a
  // dialogue and no request is sent.
  for (const char* name : {"102029276", kPlayerName}) {
    Find(name);
    Tap("@ClickAsk");
    SkipDialogue();
    EXPECT_FALSE(IsShown("FriendAskPanel"));
  }
  EXPECT_EQ(RequestCount(kAsk), 0);
}

TEST_F(FriendsTest, AWithdrawnRequestIsHiddenUntilItsIdIsEntered) {
  const std::string id = std::to_string(server_.CreateAccount("Kiki").uid);
  LogIn();
  OpenFriends();
  Find(id);
  Shot("friends_ask");
  // A refused request leaves the panel open, so the next tap on the same button can send it again.
  server_.RefuseNext(1131, kAsk);
  Tap("@ClickAsk");
  EXPECT_NE(TakeHint(), "");
  Tap("@ClickAsk");
  Tap("UI_Friend/@ClickFilter[1]");
  EXPECT_EQ(TextOf("UI_Friend/_lv"), Text(271));

  // The spot is kept because the row disappears once the withdrawal is confirmed. The second tap
  // on it must then open no confirmation window.
  const Vec2 row = CentreOf("UI_Friend/_items");
  TapAt(row);
  EXPECT_EQ(Confirm(), Text(384));
  TapAt(row);
  EXPECT_FALSE(IsShown("ConfirmWindow"));

  Restart();
  OpenFriends();
  Tap("UI_Friend/@ClickFilter[1]");
  EXPECT_THAT(Names(), IsEmpty());
  // Entering the id again undoes the hiding and puts the row back on the list.
  Find(id);
  EXPECT_THAT(Names(), ElementsAre("Kiki"));
  EXPECT_EQ(RequestCount(kSearch), 1);
}

TEST_F(FriendsTest, AcceptsARequestAndRemovesAFriend) {
  NewFriend("Pal");
  // The name carries a colour tag. It must be shown as plain text, which the last check of this
  // test confirms on the side notice.
  Bot asker(server_, server_.CreateAccount("[FF0000]Rex"));
  asker.Ask(Cmd::kMarket, 12, WireObject().PutInt("f_id", uid()));
  LogIn();
  OpenFriends();
  Tap("UI_Friend/@ClickFilter[1]");
  Shot("friends_requests");
  Tap("_askbt");
  EXPECT_EQ(Confirm(), Text(280));
  EXPECT_THAT(Names(), IsEmpty());

  Tap("UI_Friend/@ClickFilter[0]");
  // The new friend comes first because the bot keeps Rex online, while Pal has none.
  EXPECT_THAT(Names(), ElementsAre("[FF0000]Rex", "Pal"));
  Tap("#icon_trash");
  Shot("friends_remove");
  Tap("FriendItem/@ClickDelete");
  EXPECT_EQ(Confirm(), Text(295));
  EXPECT_THAT(Names(), ElementsAre("Pal"));
  EXPECT_EQ(OnServer().friends.size(), 1u);
  EXPECT_FALSE(IsRecoloured(*NodeOf("SideHint/Text").Get<Label>()));
}

TEST_F(FriendsTest, OnlyLinesFromOthersThanTheOpenChatBecomeNotices) {
  Bot pal(server_, NewFriend("Pal")), rex(server_, NewFriend("Rex"));
  // Written before the login, so it is waiting as unread when the list opens; opening the chat
  // clears the mark.
  Write(pal, "Early");
  LogIn();
  OpenFriends();
  EXPECT_EQ(Count("_unreadMsg"), 1);
  TapRow("Pal");
  EXPECT_EQ(Count("_unreadMsg"), 0);

  Write(pal, "Later");
  Write(rex, "[FF0000]Psst");
  Settle();
  // Pal's line belongs to the open chat and makes no notice. Rex's does, with the tag in his text
  // left as typed.
  EXPECT_THAT(TextsOf("SingleMessageItem/_text"), ElementsAre("Rex:[FF0000]Psst"));
  ExpectTextsStayInside("SingleMessageItem");
  // Gives the open chat time for its next poll, which brings in Pal's second line.
  Wait(5);
  EXPECT_THAT(Lines(), ElementsAre("Early", "Later"));

  Tap("FriendChat/Close");
  const int polls = RequestCount(kPoll);
  // Six seconds would be enough for another poll if the chat were still open, as the count in the
  // next test shows.
  Wait(6);
  EXPECT_EQ(RequestCount(kPoll), polls);
}

TEST_F(FriendsTest, LatePollsNeitherRepeatALineNorLandInAnotherChat) {
  Bot pal(server_, NewFriend("Pal"));
  NewFriend("Rex");
  Write(pal, "Hello");
  LogIn();
  OpenFriends();
  // Both polls are sent before either is answered, so both answers can carry the same line. It
  // must appear once.
  server_.HoldAnswers(kPoll);
  TapRow("Pal");
  Wait(6);
  ASSERT_EQ(RequestCount(kPoll), 2);
  ReleaseAnswers();
  EXPECT_THAT(Lines(), ElementsAre("Hello"));

  Tap("FriendChat/Close");
  // Pal's answer is held until Rex's chat is open. It has to be dropped there, leaving the chat
  // empty with its notice showing.
  server_.HoldAnswers(kPoll);
  TapRow("Pal");
  Tap("FriendChat/Close");
  TapRow("Rex");
  ReleaseAnswers();
  EXPECT_THAT(Lines(), IsEmpty());
  EXPECT_TRUE(IsShown("_noMsg"));

  // This time the answer arrives after the chat and the screen are both closed, and must not bring
  // the screen back.
  server_.HoldAnswers(kPoll);
  Wait(6);
  Tap("FriendChat/Close");
  Tap("UI_Friend/Close");
  ReleaseAnswers();
  EXPECT_FALSE(IsShown("UI_Friend"));
}

TEST_F(FriendsTest, ARefusedFirstPollLeavesAnEmptyChatThatSaysSo) {
  NewFriend("Pal");
  LogIn();
  OpenFriends();
  server_.RefuseNext(server::Error::kServerFault, kPoll);
  TapRow("Pal");
  EXPECT_NE(TakeHint(), "");
  EXPECT_THAT(Lines(), IsEmpty());
  EXPECT_TRUE(IsShown("_noMsg"));
}

TEST_F(FriendsTest, SendsOnlyLinesThatPassTheRules) {
  NewFriend("Pal");
  LogIn();
  OpenFriends();
  TapRow("Pal");
  Say("Hi");
  // Sent straight after the first line and refused for that; the three seconds below let the pause
  // run out so that the other rules can be seen.
  Say("Too soon");
  EXPECT_EQ(TakeHint(), Yellow(Text(251)));
  Wait(3);

  // An empty line is dropped without a hint, and repeating the last line sent is refused. The 78
  // letters with an emoji are just over the length limit. The last text is short, with 13
  // characters, yet gets the same hint because of its 11 line breaks.
  const std::pair<std::string, std::string> refused[] = {
      {"", ""},
      {"Hi", Yellow(Text(252))},
      {std::string(78, 'a') + "😀", Text(250)},
      {"a;b", Text(105)},
      {"a" + std::string(11, '\n') + "b", Text(250)},
  };
  for (const auto& [text, hint] : refused) {
    Say(text);
    EXPECT_EQ(TakeHint(), hint) << text;
  }
  // One letter fewer than the refused text above, so this is the longest line that passes. It goes
  // out without another wait, which shows that refused lines do not start the pause anew.
  const std::string longest = std::string(77, 'a') + "😀";
  Say(longest);
  EXPECT_THAT(Lines(), ElementsAre("Hi", longest));
  EXPECT_EQ(RequestCount(kSend), 2);
}

TEST_F(FriendsTest, AwkwardTextsStayInsideTheirRows) {
  Bot pal(server_, NewFriend("Pal"));
  for (const std::string& text : AwkwardTexts()) {
    Rename(NewFriend("").uid, text);
    Write(pal, text);
  }
  LogIn();
  OpenFriends();
  ExpectTextsStayInside("FriendItem");
  Shot("friends_awkward");

  TapRow("Pal");
  Say("That is quite a lot to read at once! See you tomorrow?");
  ExpectTextsStayInside("FriendChatSlot");
  // The newest line has to lie beyond the edge of the writing field, even with the long lines
  // before it, or the field would cover it.
  EXPECT_GT(CentreOf("=That is quite a lot to read at once! See you tomorrow?").y,
            QueryScene("Write").front().area.max.y);
  Shot("friends_chat");
}

}  // namespace
}  // namespace zv
