/*
 * Drives the announcement popup through a full login against a scripted server and checks when it
 * appears, what it shows and where its buttons lead. The server's answer has to be prepared before
 * LogIn, because the popup opens as part of logging in. Where the content itself is under test,
 * Show passes a hand-made AnnounceInfo straight to the popup and lets the scene settle before the
 * checks.
 */
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "net/announce_info.h"
#include "screens/social/ui_announce.h"
#include "support/game_test.h"

namespace zv {
namespace {

using testing::ElementsAre;

constexpr char kAnnouncePath[] = "Announce/En/Announce.json";
constexpr char kPicturePath[] = "Announce/En/welcome.png";

class AnnounceTest : public GameTest {
 protected:
  void Show(const AnnounceInfo& info) {
    UI_Announce::Inst().Show(info);
    Settle();
  }
};

TEST_F(AnnounceTest, GreetsThePlayerUntilSwitchedOffForTheDay) {
  server_.AnnounceWelcome();
  LogIn();
  Shot("announcement");
  EXPECT_EQ(TextOf("UI_Announce/_title"), "Welcome to ZoveVuva!");
  EXPECT_TRUE(IsShown("UI_Announce/_texture"));
  EXPECT_FALSE(HomeFocus::IsFocus());
  Tap("@ClickDisplayAnn");
  Tap("UI_Announce/Close");
  EXPECT_TRUE(HomeFocus::IsFocus());

  Show(GameMain::announceInfo());
  EXPECT_TRUE(IsShown("UI_Announce/_displayBt"));
  // Two showings but one request, so the second showing reuses the picture already fetched.
  EXPECT_EQ(server_.WebRequests(kPicturePath).size(), 1u);

  // The switch tapped above survives the restart and keeps the popup from opening by itself. The
  // announcement is still fetched and active, so it is the popup that is held back, not the data.
  Restart();
  EXPECT_FALSE(IsShown("UI_Announce"));
  EXPECT_TRUE(GameMain::announceInfo().Active);
}

TEST_F(AnnounceTest, AnAnswerThatIsNoLiveAnnouncementShowsNothing) {
  server_.AnnounceWelcome();
  // The bodies are empty, not JSON, JSON cut off halfway, and valid JSON without Active. The last
  // one parses, so leaving Active out has to count as inactive.
  for (const char* body : {"", "<html>", "{\"Active\":tr", "{\"Title\":\"Soon\"}"}) {
    server_.AnswerNextWebRequest(kAnnouncePath, {body});
    LogIn();
    EXPECT_FALSE(IsShown("UI_Announce")) << body;
  }
}

TEST_F(AnnounceTest, ShowsTheRestWithoutPictureOrButtons) {
  LogIn();
  server_.ForgetRequests();
  AnnounceInfo info;
  info.Title = "Maintenance";
  info.Content = "Back at noon.";
  Show(info);
  Shot("announcement_bare");
  EXPECT_EQ(TextOf("UI_Announce/_content"), "Back at noon.");
  EXPECT_FALSE(IsShown("UI_Announce/_texture"));
  EXPECT_FALSE(IsShown("UI_Announce/_btns"));

  // This form of Pic names a sprite inside the game: .labar.1 becomes Texture/labar1, which is why
  // no web request may go out below.
  info.Pic = ".labar.1";
  // The numbers are out of order on purpose: the buttons must keep the order of the list rather
  // than be sorted by function.
  for (const int function : {9, 2, 3, 4, 7}) {
    info.buttons.push_back({"No. " + std::to_string(function), "icon_gift", function});
  }
  Show(info);
  Shot("announcement_crowded");
  EXPECT_EQ(SpriteOf("UI_Announce/_texture"), "Texture/labar1");
  EXPECT_TRUE(server_.WebRequests().empty());
  EXPECT_THAT(TextsOf("UI_Announce/_btns/text"),
              ElementsAre("No. 9", "No. 2", "No. 3", "No. 4", "No. 7"));
  Tap("UI_Announce/9");
  Tap("UI_Announce/7");
  Tap("UI_Announce/3");
  EXPECT_FALSE(IsShown("UI_Announce"));
}

TEST_F(AnnounceTest, ItsButtonsLeadToTheStoreAndTheLottery) {
  server_.AnnounceWelcome();
  LogIn();
  // The first tap is refused and gives a hint. The popup has to stay open, since the same button
  // is tapped again and then leads to the store.
  server_.RefuseNext(server::Error::kServerFault, {server::Cmd::kGacha, 1});
  Tap("UI_Announce/1");
  EXPECT_NE(TakeHint(), "");
  Tap("UI_Announce/1");
  EXPECT_FALSE(IsShown("UI_Announce"));
  EXPECT_FALSE(IsShown("UI_Main"));
  EXPECT_TRUE(IsShown("UI_Store/GachaItem"));

  Restart();
  Tap("UI_Announce/5");
  EXPECT_FALSE(IsShown("UI_Announce"));
  EXPECT_TRUE(IsShown("UI_Lottery"));
}

}  // namespace
}  // namespace zv
