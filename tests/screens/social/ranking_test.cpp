/*
 * Tests the ranking: its pages, the rows that appear and disappear while scrolling, the turns of
 * tag and title, and visits to other homes. Pages come from the server one at a time and are kept,
 * so the request count shows when a page is shown again from memory. The tests change accounts or
 * cut an answer short before turning the page, because that is when the new rows are asked for.
 */
#include "screens/social/social_test.h"
#include "server/rules/neighbours.h"

namespace zv {
namespace {

using testing::ElementsAre;

class RankingTest : public SocialTest {
 protected:
  static constexpr RequestKind kRanking{Cmd::kMain, 8};

  // Cuts the next page down to its first rows; the server would otherwise send a full one.
  void KeepRowsOfNextPage(std::size_t count) {
    server_.EditNextAnswer(kRanking, [count](WireObject& answer) {
      WireArray rows = answer.GetArray("rank_list");
      rows.resize(count);
      answer.PutArray("rank_list", rows);
    });
  }
  void Scroll() { Drag({0, -500}, {0, 500}); }
};

TEST_F(RankingTest, AsksForEachPageOnceAndReturnsHome) {
  LogIn();
  OpenRanking();
  EXPECT_FALSE(IsShown("UI_Main"));
  EXPECT_EQ(TextOf("RankItem/_poo"), "x5,200");
  EXPECT_EQ(Count("RankItem[0]/_stars"), 6);
  EXPECT_EQ(Count("RankItem/_cup"), 3);
  EXPECT_EQ(Count("_isYou"), 1);
  Shot("ranking");

  for (int turn = 0; turn < 5; ++turn) Tap("@ClickPage");
  // Opening and five turns make six views but four requests, so two views used pages that were
  // kept.
  EXPECT_EQ(RequestCount(kRanking), 4);
  EXPECT_EQ(TextOf("RankItem/_poo"), "x410");
  EXPECT_TRUE(IsShown("UI_Rank/=" + Text(45702)));

  Tap("@ClickPrivacy");
  Confirm();
  EXPECT_THAT(Client().Events().urls, ElementsAre(Text(433)));
  Tap("UI_Rank/Close");
  EXPECT_TRUE(IsShown("UI_Main"));
}

TEST_F(RankingTest, CullingNeverBringsBackRowsOfALongerPage) {
  // The page must be longer than the screen, so that No.20 does not exist until the list is
  // scrolled.
  for (int i = 0; i < 25; ++i) server_.CreateAccount();
  LogIn();
  OpenRanking();
  EXPECT_FALSE(IsShown("=No.20"));
  Scroll();
  Scroll();
  EXPECT_TRUE(IsShown("=No.20"));

  // The page before had more rows. Scrolling the short page must not revive them from what the
  // long one left behind.
  KeepRowsOfNextPage(2);
  Tap("@ClickPage");
  Scroll();
  EXPECT_THAT(TextsOf("RankItem/_no"), ElementsAre("No.1", "No.2"));
}

TEST_F(RankingTest, ATitleTakesTurnsWithTheTagAndLeavesNoRowBlank) {
  LogIn();
  OpenRanking();
  // Long enough for the title to have taken over from the tag completely.
  Wait(2.3);
  EXPECT_EQ(NodeOf("RankItem/_tag").Alpha(), 0);
  EXPECT_EQ(NodeOf("RankItem/_title").Alpha(), 1);
  Shot("ranking_titles");

  // The leader now has no title. After the page turns, the row has to show its tag in full instead
  // of giving a turn to an empty title.
  server_.Edit(server::kFirstNeighbour, [](server::Account& top) { top.player.equip_title = 0; });
  Tap("@ClickPage");
  EXPECT_EQ(NodeOf("RankItem/_tag").Alpha(), 1);
  EXPECT_FALSE(IsShown("RankItem[0]/_title"));
}

TEST_F(RankingTest, VisitsOthersWithoutTheWashBar) {
  Rename(server::kFirstNeighbour, "[FF0000]Mari");
  LogIn();
  OpenRanking();
  // A tap on the player's own row ends in a dialogue and asks for no home.
  Tap("_isYou");
  Confirm();
  SkipDialogue();
  EXPECT_EQ(RequestCount(kViewHome), 0);

  Tap("RankItem");
  // The first visit also earns a cup notice, whose text is a pattern with the goal's name put in
  // place of the percent sign.
  EXPECT_EQ(TextOf("CupHint/_title"), Replace(Text(235), "%", Text(242)));
  EXPECT_EQ(SpriteOf("CupHint/_cup"), "achive_cup_1");
  EXPECT_FALSE(IsRecoloured(*NodeOf("ConfirmWindow/Content").Get<Label>()));
  Shot("ranking_visit");
  Confirm();
  EXPECT_EQ(Count("UI_HomeViewer/_stars"), 6);
  EXPECT_FALSE(IsShown("HomeViewItems"));
  ExpectTextsStayInside("UI_HomeViewer/Owner");

  Tap("UI_HomeViewer/Close");
  // Closing the visited home leads back to the ranking it was opened from, not to the player's own
  // home.
  EXPECT_TRUE(IsShown("UI_Rank"));
  EXPECT_FALSE(IsShown("UI_Main"));
}

TEST_F(RankingTest, AwkwardTextsStayInsideTheirRows) {
  for (const std::string& text : AwkwardTexts()) Rename(server_.CreateAccount().uid, text);
  LogIn();
  OpenRanking();
  ExpectTextsStayInside("RankItem");
  Scroll();
  Shot("ranking_awkward");
}

}  // namespace
}  // namespace zv
