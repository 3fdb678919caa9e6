/*
 * Drives the portrait and title picker by taps against a test server and compares the screen, the
 * client's records and the server's account. The fixture prepares the account before LogIn, and
 * Open reaches the picker through the player's status panel. Refused requests show that a failure
 * leaves the client unchanged and can be tried again. Request counts show which lists are kept
 * between openings.
 */
#include "frame/overlay/head_list.h"

#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "frame/overlay/ui_common.h"
#include "platform/widgets/label.h"
#include "support/game_test.h"
#include "world/records/player.h"

namespace zv {
namespace {

// RefuseNext and RequestCount use these pairs to pick out one kind of request.
constexpr RequestKind kHeadList{server::Cmd::kMain, 11};
constexpr RequestKind kChangeHead{server::Cmd::kMain, 12};
constexpr RequestKind kTitles{server::Cmd::kMarket, 20};
constexpr RequestKind kEquip{server::Cmd::kMarket, 22};
constexpr int kLevelTwoTitle = 56002;
constexpr char kFirstTitle[] = "HeadList/_titleItems[0]";

class HeadListTest : public GameTest {
 protected:
  void SetUp() override {
    server_.Edit(uid(), [](server::Account& account) {
      // Level 3 is enough for the level two title but not for the next one, whose progress reads
      // (3/10).
      account.player.lv = 3;
      account.player.head_id = 20001;
      account.heads = {20001, 20002, 20003, 20007, 20012, 20020};
    });
  }
  void Open() { Tap("PlayerStatus/@ClickHead"); }
  // An owned title is told by its white text.
  bool IsOwned(const std::string& row) {
    return NodeOf(row + "/_text").Get<Label>()->GetColor() == kWhite;
  }
};

TEST_F(HeadListTest, ChangesThePortraitAndAsksForTheListOnlyOnce) {
  LogIn();
  // The refused answer must not count as a loaded list. The next opening asks again and the third
  // does not, so the total is 2 for three openings.
  server_.RefuseNext(1004, kHeadList);
  Open();
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsShown("HeadList"));

  Open();
  EXPECT_FALSE(HomeFocus::IsFocus());
  Tap("HeadList/20001");
  EXPECT_EQ(RequestCount(kChangeHead), 0) << "it is the one worn";

  Open();
  Tap("HeadList/20012");
  EXPECT_EQ(OnServer().player.head_id, 20012);
  EXPECT_EQ(SpriteOf("PlayerStatus/_pic"), "pet_12");
  EXPECT_EQ(RequestCount(kHeadList), 2);
  EXPECT_TRUE(HomeFocus::IsFocus());
}

TEST_F(HeadListTest, OffersOnlyTheGivenHeadsWithoutTitles) {
  LogIn();
  Open();
  Tap("HeadList/Close");
  int chosen = 0;
  // The picker was already opened with all six heads and the titles, so this call must hide the
  // surplus cells and the title panel without asking for the titles again.
  UI_Common::Inst().headList->ShowWithoutTitle({20005, 20006}, [&](int id) { chosen = id; });
  Settle();
  Shot("heads_only");
  EXPECT_EQ(Count("HeadList/_items"), 2);
  EXPECT_FALSE(IsShown("HeadList/_titlePanel"));
  EXPECT_EQ(RequestCount(kTitles), 1);

  // One cell to the right of the last given head. A hidden cell must not take the tap and report a
  // head that was not offered.
  TapAt(CentreOf("HeadList/20006") + Vec2{192, 0});
  EXPECT_EQ(chosen, 0) << "a hidden cell lies there";
  Tap("HeadList/20006");
  EXPECT_EQ(chosen, 20006);
}

TEST_F(HeadListTest, ClaimsATitleAndWearsIt) {
  LogIn();
  Open();
  Tap("HeadList/_titleItems[1]");
  EXPECT_EQ(TextOf("TitleHint/Value"), "(3/10)");
  Shot("title_hint");
  Tap("TitleHint/Bt");
  EXPECT_FALSE(IsShown("HeadList"));
  EXPECT_EQ(TakeHint(), Text(183));

  EXPECT_FALSE(IsOwned(kFirstTitle));
  // This title is claimed first and worn later: the button of its hint makes it owned, and from
  // then on a tap asks whether to wear it.
  Tap(kFirstTitle);
  Tap("TitleHint/Bt");
  Tap("NameTitleHint");
  EXPECT_TRUE(IsOwned(kFirstTitle));

  Tap(kFirstTitle);
  EXPECT_EQ(Confirm(false), Text(307));
  EXPECT_FALSE(HomeFocus::IsFocus());
  Tap(kFirstTitle);
  // A refusal must leave equip_title at 0, so the client cannot mark the title as worn before the
  // server has agreed.
  server_.RefuseNext(1004, kEquip);
  Confirm();
  EXPECT_NE(TakeHint(), "");
  EXPECT_EQ(GameMain::player().equip_title, 0);

  Tap(kFirstTitle);
  Confirm();
  EXPECT_EQ(TakeHint(), Text(308));
  EXPECT_EQ(GameMain::player().equip_title, kLevelTwoTitle);
  EXPECT_TRUE(HomeFocus::IsFocus());

  Open();
  Shot("picker");
  EXPECT_TRUE(IsOwned(kFirstTitle));
  EXPECT_EQ(Count("HeadList/_sel"), 1);
  Tap(kFirstTitle);
  EXPECT_TRUE(IsShown("TitleHint")) << "the worn title is explained, not offered";
}

TEST_F(HeadListTest, CountsProgressInAllHomes) {
  // Creatures and the decoration are split between the main home and the room. 56005 gives (2) for
  // one creature in each, where a count of the main home alone would give (1). A title without
  // progress to show gives an empty text.
  const int room = server_.GiveSubHome(uid());
  server_.GiveCreature(uid(), 1001);
  server_.GiveCreature(uid(), 1001, room);
  server_.GiveDecoration(uid(), 552, room);
  LogIn();
  for (const auto& [title, progress] :
       {std::pair{56005, "(2)"}, {56006, "(0)"}, {56008, "(1)"}, {56007, ""}}) {
    EXPECT_EQ(HeadList::CheckTitle(DataTableManager::GetMarketData(title)), progress) << title;
  }
}

}  // namespace
}  // namespace zv
