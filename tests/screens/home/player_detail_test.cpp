/*
 * Covers the player's detail panel and the dialog it opens for building a sub-home. The panel
 * shows limits, average care, rating and the list of rooms; the dialog takes a kind, a name and a
 * head, and is paid for with currency or a ticket. The tests set up the account before login, then
 * compare texts on screen with the level data and the built home with the server's account. They
 * also check that the home screen loses its focus while a panel is open and gets it back
 * afterwards.
 */
#include "data/rows/ids.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "platform/widgets/label.h"
#include "support/game_test.h"
#include "world/missions/mission_ids.h"
#include "world/records/player.h"

namespace zv {
namespace {

using testing::ElementsAre;

constexpr RequestKind kHeadList{server::Cmd::kMain, 11};
constexpr RequestKind kSubHomes{server::Cmd::kGacha, 13};
constexpr RequestKind kCreate{server::Cmd::kGacha, 14};

class PlayerDetailTest : public GameTest {
 protected:
  void OpenDetail() { Tap("PlayerStatus/_name"); }
  void OpenCreate() {
    OpenDetail();
    Tap("PlayerDetail/_add");
  }
  void Type(const std::string& name) {
    Tap("@ClickName");
    Answer(name);
  }
};

TEST_F(PlayerDetailTest, ShowsLimitsCareRatingAndRoomsInTheirOrder) {
  const int first = server_.GiveSubHome(uid(), "Garden");
  const int second = server_.GiveSubHome(uid(), "Beach", 54002);
  // Rooms are listed by rising sort number, so Beach with 3 comes before Garden with 5, though
  // Garden was made first. The entry for adding a room stays last.
  save_.subHomeSortStructs = {{first, 5}, {second, 3}};
  server_.GiveCreature(uid());
  // This creature is fed 5 of 10 and clean 500 of 1000, so 50% each. Averaged with the other one
  // at 100%, both bars show 75%.
  server_.EditCreature(uid(), server_.GiveCreature(uid(), 1002, first), [](server::Creature& c) {
    c.feed_max = 10;
    c.feed = 5;
    c.cur_clean = 500;
  });
  server_.GiveDecoration(uid(), 501);
  server_.GiveDecoration(uid(), 502, second);
  server_.GiveItem(uid(), ItemId::kSpaceBonus, 150);
  LogIn();
  // The rate counts in tenths of a percent, so 500 reads as 50.00%.
  GameMain::player().succed_rate = 500;
  OpenDetail();
  Shot("detail");

  const EffectData& level = GameMain::player().GetLevelData();
  const auto of = [](int limit) { return "/" + std::to_string(limit); };
  EXPECT_THAT(TextsOf("PlayerDetail/value"),
              ElementsAre("1", "0" + of(level.ParmB), "0" + of(level.ParmC),
                          "2" + of(level.ParmD) + "[00FF00] (+7)",
                          "5" + of(level.ParmE) + "[00FF00] (+100)", "75%", "75%"));
  EXPECT_EQ(Count("PlayerDetail/ProgressBar"), 2);
  EXPECT_EQ(TextOf("_rateValue"), "50.00%");
  EXPECT_EQ(Count("PlayerDetail/_stars"), 3);
  EXPECT_THAT(TextsOf("SubhomeItem/_name"), ElementsAre("Beach", "Garden", Text(310)));
  // There are three names but two amounts, because the entry for adding a room has none.
  EXPECT_THAT(TextsOf("SubhomeItem/_amount"), ElementsAre("0/100", "1/100"));

  Tap("SubhomeItem[0]");
  EXPECT_FALSE(IsShown("UI_CreateSubHome"));
  EXPECT_FALSE(HomeFocus::IsFocus());
  Tap("PlayerDetail/Close");
  EXPECT_TRUE(HomeFocus::IsFocus());
}

TEST_F(PlayerDetailTest, CopesWithNoCreaturesTheTopLevelAndARefusedList) {
  LogIn();
  Tap("_functionPanel/3");
  Tap("SubHomeHandler/Add");
  EXPECT_FALSE(IsShown("SubHomeHandler"));
  Tap("PlayerDetail/Close");
  // Level 99 has no next level, so the experience reads Max. With no creatures to average, both
  // care values must come out as 0%.
  GameMain::player().lv = 99;
  server_.RefuseNext(1004, kSubHomes);
  OpenDetail();
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsShown("_subHomePanel"));
  using testing::_;
  EXPECT_THAT(TextsOf("PlayerDetail/value"), ElementsAre("99", "Max", _, _, _, "0%", "0%"));
}

TEST_F(PlayerDetailTest, ExplainsSubHomesOnce) {
  LeaveMissionsOpen({MissionId::kFirstSubHome});
  LogIn();
  OpenCreate();
  EXPECT_FALSE(IsShown("UI_CreateSubHome"));
  SkipDialogue();
  EXPECT_TRUE(IsShown("UI_CreateSubHome"));
  EXPECT_FALSE(IsShown("PlayerDetail"));
  EXPECT_FALSE(HomeFocus::IsFocus());

  // The restart shows that the explanation is remembered beyond the session: the dialog now opens
  // with no dialogue before it.
  Restart();
  OpenCreate();
  EXPECT_TRUE(IsShown("UI_CreateSubHome"));
}

TEST_F(PlayerDetailTest, BuildsASubHomeForItsPrice) {
  // Its tag is shown as typed, not obeyed.
  const std::string tagged = "[FF0000]R";
  const std::string word_joiner = "\u2060";
  server_.GiveSubHome(uid());
  server_.Edit(uid(), [](server::Account& account) {
    account.player.poo = 600;
    account.player.crystal = 19;
    account.heads = {20001, 20004};
    account.bag.erase(ItemId::kSubHomeTicket);
  });
  LogIn();
  OpenCreate();
  EXPECT_FALSE(IsShown("_ticketBt"));
  // The choice stops at both ends. L on the first one stays there, and five taps on R end at 5 of
  // 5 instead of coming round to the first.
  Tap("UI_CreateSubHome/L");
  EXPECT_EQ(TextOf("UI_CreateSubHome/_price"), "400");
  for (int i = 0; i < 5; ++i) Tap("UI_CreateSubHome/R");
  EXPECT_EQ(TextOf("UI_CreateSubHome/_am"), "5/5");
  // The third kind costs 20 crystals, one more than the player has. One step back, the second kind
  // costs 600 poo, which is exactly what there is and leaves x0.
  for (int i = 0; i < 2; ++i) Tap("UI_CreateSubHome/L");
  Tap("@ClickCreate");
  EXPECT_EQ(TakeHint(), Text(133)) << "one crystal short";
  Tap("UI_CreateSubHome/L");

  // Ten characters are too many, while the nine of the tagged name pass. A refused name leaves the
  // placeholder in the field.
  for (const auto& [name, hint] :
       {std::pair{"", Text(106)}, {"0123456789", Yellow(Text(146))}, {"a|b", Text(105)}}) {
    Type(name);
    EXPECT_EQ(TakeHint(), hint) << name;
  }
  EXPECT_EQ(TextOf("UI_CreateSubHome/_name"), Text(315));
  Type(tagged);
  Tap("@ClickPic");
  Tap("HeadList/20004");

  // After a refusal the dialog stays open with its choices, so the second tap builds the same home
  // without any new input.
  server_.RefuseNext(1004, kCreate);
  Tap("@ClickCreate");
  Shot("create_confirm");
  EXPECT_FALSE(IsRecoloured(*NodeOf("ConfirmWindow/Content").Get<Label>()));
  // The confirmation breaks up the tag with word joiners so that it is not obeyed. They are taken
  // out here to compare the text as typed.
  EXPECT_EQ(Replace(Confirm(), word_joiner, ""), Text(317, {{"%a", tagged}}));
  EXPECT_NE(TakeHint(), Text(318));
  Tap("@ClickCreate");
  Confirm();
  EXPECT_EQ(TakeHint(), Text(318));

  // Index 0 is the sub-home given at the start, so the new one is at 1.
  const server::SubHome built = OnServer().sub_homes.at(1);
  EXPECT_EQ(std::tie(built.data_id, built.head_id, built.home_name),
            std::tuple(54002, 20004, tagged));
  EXPECT_TRUE(GameMain::Inst().HasSubHome(built.id));
  EXPECT_EQ(TextOf("UI_Main/_poo"), "x0");
  EXPECT_FALSE(IsShown("UI_CreateSubHome"));
  EXPECT_TRUE(HomeFocus::IsFocus());
}

TEST_F(PlayerDetailTest, BuildsAnUnnamedSubHomeForATicket) {
  server_.Edit(uid(), [](server::Account& account) { account.bag[ItemId::kSubHomeTicket] = 2; });
  LogIn();
  OpenCreate();
  Shot("create");
  Tap("_ticketBt");
  // The question names the tickets held, 2, of which one is left afterwards. With no name typed,
  // the home is stored as "0".
  EXPECT_EQ(Confirm(), Text(369, {{"%a", 2}}));
  EXPECT_EQ(OnServer().sub_homes.at(0).home_name, "0");
  EXPECT_EQ(GameMain::Inst().FindItemAmountByID(ItemId::kSubHomeTicket), 1);
}

TEST_F(PlayerDetailTest, TheCreateDialogClosesWithoutAHeadToOffer) {
  LogIn();
  server_.RefuseNext(1004, kHeadList);
  OpenCreate();
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsShown("UI_CreateSubHome"));

  // The heads are asked for at each opening, so emptying them on the server during the session
  // takes effect at once.
  server_.Edit(uid(), [](server::Account& account) { account.heads.clear(); });
  OpenCreate();
  EXPECT_EQ(TakeHint(), Text(90350));
  EXPECT_FALSE(IsShown("UI_CreateSubHome"));
  EXPECT_TRUE(HomeFocus::IsFocus());
}

}  // namespace
}  // namespace zv
