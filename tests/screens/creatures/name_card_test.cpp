/*
 * Checks a creature's name card and the sale counter reached from it: hunger words, renaming,
 * love, locking, selling and adoption. The fixture gives the account two creatures before login,
 * and tests then show a card directly or reach it by taps. The screen is compared with the
 * client's records, and refusals or held answers are set up before the request they are meant for.
 */
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_dialog.h"
#include "screens/creatures/name_card/nubi_name_card.h"
#include "screens/home/main/home_creatures.h"
#include "screens/home/main/ui_main.h"
#include "support/game_test.h"
#include "world/records/nubi_manager.h"
#include "world/records/player.h"

namespace zv {
namespace {

const RequestKind kRename{server::Cmd::kMain, 13};
const RequestKind kPrice{server::Cmd::kMarket, 4};
const RequestKind kSell{server::Cmd::kMarket, 5};
constexpr int kAnyError = 1131;

class NameCardTest : public GameTest {
 protected:
  NameCardTest() : bun_(server_.GiveCreature(uid(), 1016)), pip_(server_.GiveCreature(uid())) {}

  // Needs a login first, since the record comes from NubiManager. Another call moves the card on
  // to a different creature.
  void Open(int udid) {
    UI_Main::Inst()._nubiNameCard->Show(NubiManager::GetNubi(udid));
    Settle();
  }

  // The counter may stay shut afterwards, for a locked or newborn creature or a refused price, so
  // the caller checks the outcome.
  void OpenCounter(int udid) {
    Open(udid);
    Tap("@ClickPack");
    SkipDialogue();
    Settle();
  }

  void Choose(std::string_view button) {
    Tap(button);
    Confirm();
    Wait(1.5);
  }

  const int bun_;
  const int pip_;
};

TEST_F(NameCardTest, ShowsTheCreatureAndWordsItsHunger) {
  LogIn();
  // Changing the client's own record lets the card be tried at chosen values without the server.
  NubiUnit& bun = *NubiManager::GetNubi(bun_);
  bun.poo = 1250;
  bun.poo_rainbow = 3;
  bun.feed_max = 1000;
  // The values sit on the edges of the words: 900 of 1000 still gets 117 and 899 drops to 118,
  // while 200 gets 120 and 199 gets 121.
  for (const auto& [feed, word] :
       {std::pair{900, 117}, {899, 118}, {700, 118}, {500, 119}, {200, 120}, {199, 121}}) {
    bun.feed = feed;
    Open(bun_);
    EXPECT_EQ(TextOf("NubiNameCard/_hungry"), std::to_string(feed) + "/1000 (" + Text(word) + ")");
  }
  EXPECT_EQ(Count("NubiNameCard/_stars"), 3);
  EXPECT_EQ(TextOf("NubiNameCard/_poo"), "x1,250");
  EXPECT_FALSE(IsShown("_objPooGold"));
  EXPECT_TRUE(IsShown("_objPooRainbow"));
  Shot("name_card");
}

TEST_F(NameCardTest, FromTheBagASpeciesWithoutFramesStandsStill) {
  constexpr int kShyToadstool = 1013;
  const int toad = server_.GiveCreature(uid(), kShyToadstool);
  server_.EditCreature(uid(), toad,
                       [](server::Creature& creature) { creature.nick_name = "Toad"; });
  LogIn();
  Tap("_functionItem[0]");
  Tap("UI_NubiPack/_items/=Toad");
  Tap("Column/name_card");
  EXPECT_EQ(TextOf("NubiNameCard/_name"), "Toad");
  EXPECT_TRUE(StaysStill("NubiNameCard/anim", 2));
}

TEST_F(NameCardTest, BadNamesGetTheirHintsAndSendNothing) {
  LogIn();
  Open(bun_);
  // The third name is 16 characters long and also has slashes, yet gets 105, so forbidden
  // characters are checked before length. The last has 11 characters, one over the limit.
  for (const auto& [name, hint] :
       {std::pair{"", 106}, {"a,b", 105}, {"far/too/long/too", 105}, {"12345678901", 146}}) {
    Tap("@ClickEditName");
    Answer(name);
    EXPECT_EQ(TakeHint(), Text(hint)) << name;
  }
  EXPECT_EQ(RequestCount(kRename), 0);

  Tap("@ClickEditName");
  // Ten characters but thirty bytes in UTF-8: the limit must count characters, not bytes.
  Answer("一二三四五六七八九十");
  EXPECT_EQ(TextOf("NubiNameCard/_name"), "一二三四五六七八九十");

  server_.RefuseNext(kAnyError, kRename);
  Tap("@ClickEditName");
  Answer("Bun");
  EXPECT_NE(TakeHint(), "");
  EXPECT_EQ(NubiManager::GetNubi(bun_)->nick_name, "一二三四五六七八九十");
}

TEST_F(NameCardTest, LateAnswersChangeTheCreatureTheyWereSentFor) {
  LogIn();
  Open(bun_);
  // Both answers for the first creature arrive while the card shows the second. They must change
  // the first one's record and leave the visible card alone.
  server_.HoldAnswers();
  Tap("@ClickNubi");
  Tap("@ClickEditName");
  Answer("Bun");
  Open(pip_);
  ReleaseAnswers();

  EXPECT_EQ(NubiManager::GetNubi(bun_)->nick_name, "Bun");
  EXPECT_GT(NubiManager::GetNubi(bun_)->love, 0);
  EXPECT_EQ(NubiManager::GetNubi(pip_)->love, 0);
  EXPECT_NE(TextOf("NubiNameCard/_name"), "Bun");
  EXPECT_EQ(TextOf("_love"), Text(210) + ":0");

  // Two taps in a row raise love from 0 to 1, not to 2, and the second gives no hint.
  Tap("@ClickNubi");
  Tap("@ClickNubi");
  EXPECT_EQ(TextOf("_love"), Text(210) + ":1");
  EXPECT_EQ(TakeHint(), "");
}

TEST_F(NameCardTest, LockedAndNewbornCreaturesAreNotForSale) {
  LogIn();
  Open(bun_);
  Tap("@ClickLock");
  Tap("@ClickFreeSingleRun");
  // The restart shows that the lock and the free run are kept.
  Restart();
  OpenCounter(bun_);
  EXPECT_FALSE(IsShown("UI_SellNubi"));
  EXPECT_TRUE(IsShown("_freeRunBt"));
  Tap("@ClickLock");

  // One less than the 86,400,000 milliseconds of a day; at this age the counter must still stay
  // shut.
  NubiManager::GetNubi(pip_)->age_tick = 86'399'999;
  OpenCounter(pip_);
  EXPECT_FALSE(IsShown("UI_SellNubi"));
  OpenCounter(bun_);
  EXPECT_TRUE(IsShown("UI_SellNubi"));
}

TEST_F(NameCardTest, SellingPaysThePriceAndClosesTheCardAndTheMenu) {
  LogIn();
  const int money = GameMain::player().money;
  // Going through the creature's own menu leaves more for the sale to close than the card alone.
  Tap("ZovevuvaInst");
  Wait(1);
  Tap("NubiEvent/name_card");
  Tap("@ClickPack");
  SkipDialogue();
  Settle();
  Shot("sell");
  const int price = std::stoi(TextOf("_price"));

  // After this refusal the counter must stay open, because the second try uses the same button.
  server_.RefuseNext(kAnyError, kSell);
  Choose("@ClickSell");
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(HomeFocus::IsFocus());

  Choose("@ClickSell");
  // The tap in the home does not say which creature it met, so the sold id is read from the
  // request.
  const int sold = LastRequest(kSell).GetInt("nubi_id");
  EXPECT_EQ(GameMain::player().money, money + price);
  EXPECT_FALSE(NubiManager::GetNubi(sold));
  EXPECT_FALSE(UI_Main::Inst().creatures->Find(sold));
  for (const char* gone : {"UI_SellNubi", "NubiNameCard", "NubiEvent", "NubiStatus"}) {
    EXPECT_FALSE(IsShown(gone)) << gone;
  }
  EXPECT_TRUE(HomeFocus::IsFocus());
}

TEST_F(NameCardTest, OnlyTheFirstAdoptionHasADialogue) {
  LogIn();
  const int money = GameMain::player().money;
  OpenCounter(bun_);
  Choose("@ClickAdopt");
  EXPECT_TRUE(UI_Dialog::IsOpen());
  SkipDialogue();
  EXPECT_FALSE(IsShown("UI_SellNubi"));

  OpenCounter(pip_);
  Choose("@ClickAdopt");
  EXPECT_FALSE(UI_Dialog::IsOpen());
  EXPECT_FALSE(IsShown("UI_SellNubi"));
  EXPECT_EQ(GameMain::player().money, money);
}

TEST_F(NameCardTest, ARefusedPriceLeadsBackToTheCard) {
  LogIn();
  // The price is asked for while the counter opens, so the refusal has to be set first.
  server_.RefuseNext(kAnyError, kPrice);
  OpenCounter(bun_);
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsShown("UI_SellNubi"));
  EXPECT_TRUE(IsShown("NubiNameCard"));
}

}  // namespace
}  // namespace zv
