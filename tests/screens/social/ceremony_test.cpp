/*
 * Plays the ceremony for a player of level 99 by the clock, from the tap on the album to the
 * return home, with a screenshot at its stages. The waits add up along one timeline, so changing
 * the length of a stage shifts the later checks. One test follows the whole course and restarts to
 * see that it is not repeated; the other refuses the title and expects the ceremony to go on.
 */
#include "frame/format.h"
#include "frame/home_focus.h"
#include "screens/social/ui_mission1000.h"
#include "support/game_test.h"

namespace zv {
namespace {

class CeremonyTest : public GameTest {
 protected:
  void OpenTheAlbum() {
    // The level is set on the server before the login, because the ceremony comes up by itself
    // right after it.
    server_.Edit(uid(), [](server::Account& account) { account.player.lv = 99; });
    LogIn();
    Shot("ceremony_album");
    Tap("UI_Mission1000/_album");
    SkipDialogue();
  }
};

TEST_F(CeremonyTest, PlaysToItsEndAwardsTheTitleAndIsNotHeldAgain) {
  OpenTheAlbum();
  EXPECT_FALSE(HomeFocus::IsFocus());
  Wait(5.3);
  Shot("ceremony_medal");
  EXPECT_TRUE(IsShown("UI_Mission1000/_lv99"));
  EXPECT_FALSE(IsShown("UI_Mission1000/_name"));
  // About 10.3 seconds in, the name and date are stamped, but the button to go on is not offered
  // yet.
  Wait(5);
  Shot("ceremony_stamp");
  EXPECT_EQ(TextOf("UI_Mission1000/_name"), kPlayerName);
  EXPECT_EQ(TextOf("UI_Mission1000/_time"), "2025/06/15");
  EXPECT_FALSE(IsShown("UI_Mission1000/_contunue"));
  Wait(2);
  SkipDialogue();
  EXPECT_EQ(TextOf("NameTitleHint/Text"), Text(45001));
  Tap("NameTitleHint");
  Wait(5);
  Shot("ceremony_end");

  // A second tap does not start the fade again.
  Tap("UI_Mission1000/_contunue");
  Wait(2);
  Tap("UI_Mission1000/_contunue");
  Wait(2);
  EXPECT_FALSE(UI_Mission1000::IsUIActive());
  EXPECT_TRUE(HomeFocus::IsFocus());
  Restart();
  EXPECT_FALSE(UI_Mission1000::IsUIActive());
}

TEST_F(CeremonyTest, GoesOnWhenTheTitleIsRefused) {
  OpenTheAlbum();
  server_.RefuseNext(server::Error::kServerFault, {server::Cmd::kMarket, 21});
  // Covers the 5.3, 5 and 2 seconds of the full run, so the dialogue that follows the stamp is up
  // and can be skipped.
  Wait(12.5);
  SkipDialogue();
  // The refusal is swallowed: no hint and no title notice, just the button to go on.
  EXPECT_EQ(TakeHint(), "");
  EXPECT_FALSE(IsShown("NameTitleHint"));
  EXPECT_TRUE(IsShown("UI_Mission1000/_contunue"));
}

}  // namespace
}  // namespace zv
