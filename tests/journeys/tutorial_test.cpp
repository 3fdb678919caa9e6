/*
 * Follows the guided tours and the first naming, which are run as missions with a stored done
 * mark. A newcomer is led by dialogue and a spotlight through the store to a first creature and on
 * to the shop. The other tests leave chosen missions open on an account and check which one
 * starts, and what happens when the server refuses. A dialogue has to be skipped before the next
 * tap can reach its target.
 */
#include "frame/game_main.h"
#include "support/store_test.h"
#include "world/missions/mission_manager.h"
#include "world/records/nubi_manager.h"
#include "world/records/player.h"

namespace zv {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

constexpr RequestKind kRename{server::Cmd::kMain, 15};

class Tutorial : public StoreTest {
 protected:
  static bool IsDone(int id) { return MissionManager::IsDone(id); }

  // Checks that the spotlight is on the target, and taps there.
  void FollowTo(std::string_view target) {
    // Gives the spotlight time to settle before it is measured. Its centre may be up to 10 units
    // off the target.
    Wait(0.5);
    const Vec2 miss = CentreOf("UI_CircleMask/_mask") - CentreOf(target);
    EXPECT_LT(std::hypot(miss.x, miss.y), 10) << target;
    // The tap goes to the spotlight itself, so the tour advances only if the touch passes through
    // to what lies beneath.
    Tap("UI_CircleMask/_mask");
  }
  void FollowIntoTheStore() {
    SkipDialogue();
    FollowTo("_menuBt");
    Shot("tutorial_menu");
    FollowTo("_menuGrid/3");
  }
  void TapRanking() {
    // The menu may still be open from the last attempt, and then its button must not be tapped
    // again.
    if (!IsShown("_menuPanel")) Tap("_menuBt");
    Tap("_menuGrid/1");
  }
};

TEST_F(Tutorial, LeadsANewcomerFromAnEmptyHomeToACreatureAndOnToTheShop) {
  server_.AnnounceWelcome();
  SignUp("Pudding");
  // The announcement is waiting on the server, but a newcomer's tour must not be covered by it.
  EXPECT_FALSE(IsShown("UI_Announce"));
  FollowIntoTheStore();
  Wait(0.5);
  Shot("tutorial_gacha");
  FollowTo("_gachaItem[0]/_amount");
  EXPECT_EQ(Confirm(), Text(135));
  EXPECT_EQ(LastRequest(kDraw).GetInt("gacha_id"), 10002);
  Tap("TipWindow/Go");

  SkipDialogue();
  Shot("tutorial_box");
  for (int taps = 0; taps < 6; ++taps) Tap("ZovevuvaInst/_box");
  Tap("GetItemHint/Close");
  SkipDialogue();
  ASSERT_EQ(NubiManager::NubiAmount(), 1);
  EXPECT_EQ(NubiManager::GetAllNubis()[0]->box_id, 0);

  Tap("UI_Main/ZovevuvaInst");
  FollowIntoTheStore();
  FollowTo("_pages[1]");
  Wait(1);
  Shot("tutorial_shop");
  SkipDialogue();
  EXPECT_TRUE(IsShown("ShopItem"));
  EXPECT_FALSE(IsShown("UI_CircleMask"));
  ExpectInStepWithServer();

  Restart();
  EXPECT_FALSE(IsShown("UI_Dialog"));
  // Read after the restart, so the marks must have outlived the session that set them.
  for (const int id : {10, 11, 12, 14}) EXPECT_TRUE(IsDone(id)) << id;
}

TEST_F(Tutorial, ATourWhoseStoreDoesNotOpenEnds) {
  LeaveMissionsOpen({MissionId::kFirstCreature});
  LogIn();
  // Armed before the tour taps its way to the store, which asks for this list when it opens.
  server_.RefuseNext(server::Error::kServerFault, kGachaList);
  FollowIntoTheStore();
  Wait(1);
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsShown("UI_CircleMask"));
  EXPECT_FALSE(IsShown("UI_Store"));
  EXPECT_TRUE(IsShown("UI_Main"));
}

TEST_F(Tutorial, OnlyTheFirstOpenMissionIsTriedAndAnUnknownOneDoesNothing) {
  LeaveMissionsOpen({MissionId::kFirstCreature, MissionId::kGiftBox, MissionId::kFirstName});
  server_.GiveCreature(uid());
  LogIn();
  MissionManager::Inst().ExcuteMission(77);
  // Called by its id, this mission ends without a dialogue, and the two others stay open.
  MissionManager::Inst().ExcuteMission(MissionId::kFirstName);
  EXPECT_FALSE(IsShown("UI_Dialog"));
  EXPECT_FALSE(IsDone(MissionId::kFirstCreature));
  EXPECT_FALSE(IsDone(MissionId::kGiftBox));
  EXPECT_TRUE(IsDone(MissionId::kFirstName));
}

TEST_F(Tutorial, TheCeremonyAtTheTopLevelComesBeforeAnyOtherMission) {
  LeaveMissionsOpen({MissionId::kFirstCreature});
  server_.Edit(uid(), [](server::Account& me) { me.player.lv = 99; });
  LogIn();
  EXPECT_TRUE(IsShown("UI_Mission1000"));
  EXPECT_FALSE(IsDone(MissionId::kFirstCreature));
}

TEST_F(Tutorial, TheFirstNameIsAskedForUntilTheServerTakesOne) {
  LeaveMissionsOpen({MissionId::kFirstName});
  // The player's name is the bare uid here, and the game then asks for a first name.
  server_.Edit(uid(), [&](server::Account& me) { me.player.player_name = std::to_string(uid()); });
  LogIn();
  const auto offer = [&](const std::string& name) {
    TapRanking();
    SkipDialogue();
    Answer(name);
    Wait(1);
    EXPECT_FALSE(IsWaiting());
    return TakeHint();
  };
  // Empty, eleven characters long or with a forbidden sign: these are turned down before a request
  // is sent.
  EXPECT_EQ(offer(""), Text(106));
  EXPECT_EQ(offer("Elevenchars"), Yellow(Text(146)));
  EXPECT_EQ(offer("a#b"), Text(105));
  EXPECT_EQ(RequestCount(kRename), 0);
  // A refusal by the server leaves the mission open, so the next tap on the ranking asks again.
  server_.RefuseNext(server::Error::kNameTaken, kRename);
  EXPECT_NE(offer("Taken"), "");
  EXPECT_FALSE(IsDone(MissionId::kFirstName));

  EXPECT_THAT(offer("Pudding"), EndsWith("\n[00FF00]Hi~Pudding"));
  SkipDialogue();
  EXPECT_EQ(GameMain::player().player_name, "Pudding");
  EXPECT_THAT(TextsOf("UI_Main/_name"), testing::Contains(HasSubstr("Pudding")));
  EXPECT_TRUE(IsDone(MissionId::kFirstName));
}

}  // namespace
}  // namespace zv
