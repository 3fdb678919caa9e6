/*
 * Plays through the book screen against a test server whose account has records of three species
 * and two decorations. `TurnPage` switches between a species page and a decoration page, which are
 * filled by separate requests. The tests check how recorded and unrecorded entries look, how often
 * each request is sent, and what stays on screen after a refused or late answer.
 */
#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "platform/widgets/sprite.h"
#include "support/game_test.h"

namespace zv {
namespace {

using testing::ElementsAre;

constexpr RequestKind kSpecies{server::Cmd::kMain, 7};
constexpr RequestKind kDecorations{server::Cmd::kMain, 17};

class BookTest : public GameTest {
 protected:
  void SetUp() override {
    server_.Edit(uid(), [](server::Account& account) {
      // Each pair is an id and a count. Species 1001 is in cell 0, so 1016 is in cell 15, and cell
      // 1 belongs to 1002, which has no record.
      account.species_records = {{1001, 3}, {1003, 1}, {1016, 1}};
      account.decoration_records = {{501, 2}, {511, 1}};
    });
    LogIn();
    Tap("MenuButton");
  }
  void Open() { Tap("MenuPanel/2"); }
  void TurnPage() { Tap("UI_ZoveVuva/@ClickDot[0]"); }
  static std::string Cell(int index) { return "UI_ZoveVuva/_items[" + std::to_string(index) + "]"; }
  Color TintOf(const std::string& query) { return NodeOf(query).Get<Sprite>()->GetColor(); }
};

TEST_F(BookTest, ShowsMetSpeciesAndKeepsTheOthersSecret) {
  Open();
  Shot("book");
  EXPECT_FALSE(IsShown("UI_Main"));
  EXPECT_EQ(TextOf("UI_ZoveVuva/_counter"), "3/23");
  EXPECT_EQ(TintOf(Cell(0) + "/_pic"), kWhite);
  // A black tint leaves just the outline of an unmet species.
  EXPECT_EQ(TintOf(Cell(1) + "/_pic"), kBlack);
  EXPECT_TRUE(GameMain::Inst()._nubiRecordLocal.Contains(1003));

  Tap(Cell(15));
  Shot("book_detail");
  const NpcData& species = DataTableManager::GetNpcData(1016);
  EXPECT_EQ(TextOf("Detail/Name"), species.GetName());
  EXPECT_EQ(TextOf("Detail/Count"), Text(180) + " 1");
  EXPECT_EQ(Count("Detail/Star/#star"), 3);
  EXPECT_THAT(TextsOf("Detail/rate"), ElementsAre("100.00%", "13.00%", "1.00%"));
  // Empties the event record, so that the sounds checked next come from the tap alone.
  Client().TakeEvents();
  Tap("Detail/anim");
  EXPECT_FALSE(Client().Events().sounds.empty());
  Tap("Detail/Close");

  Tap(Cell(1));
  Client().TakeEvents();
  Tap("Detail/anim");
  EXPECT_TRUE(StaysStill("Detail/anim", 2));
  EXPECT_TRUE(Client().Events().sounds.empty());
  EXPECT_EQ(SpriteOf("Detail/anim"), "pet_02");
  EXPECT_EQ(TintOf("Detail/anim"), kBlack);
  EXPECT_EQ(TextOf("Detail/Name"), "? ? ?");
  EXPECT_EQ(TextOf("Detail/Count"), Text(180) + " 0");
  Tap("Detail/Close");

  Tap("UI_ZoveVuva/Close");
  EXPECT_TRUE(IsShown("UI_Main"));
}

TEST_F(BookTest, AsksForDecorationsOnceAndForSpeciesEveryTime) {
  Open();
  TurnPage();
  Shot("book_decor");
  const auto decorations = DataTableManager::GetItemByKind(ItemKind::kDecoration);
  EXPECT_EQ(TextOf("UI_ZoveVuva/_counter"), "2/" + std::to_string(decorations.size()));
  EXPECT_EQ(TintOf("UI_ZoveVuva/_dots[0]"), kGrey);
  // The first decoration has a record and shows its name; the second has none.
  for (const auto& [cell, name] : {std::pair{0, decorations[0]->GetName()}, {1, "? ? ?"}}) {
    Tap(Cell(cell));
    EXPECT_EQ(TextOf("CommonItemHint/Title"), name);
    Tap("CommonItemHint/Close");
  }

  TurnPage();
  Drag({0, -400}, {0, 400});
  EXPECT_EQ(Count("UI_ZoveVuva/_items"), 23) << "scrolling brings no emptied cell back";
  TurnPage();
  // Three turns lead to the decorations, back to the species and to the decorations again. Species
  // are requested on opening and on the return, decorations on the first visit.
  EXPECT_EQ(RequestCount(kSpecies), 2);
  EXPECT_EQ(RequestCount(kDecorations), 1);
}

TEST_F(BookTest, SurvivesRefusedAndLateAnswers) {
  server_.RefuseNext(1004, kSpecies);
  Open();
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsShown("UI_ZoveVuva"));

  Open();
  // The answer for the decorations arrives when the species page is in front again, and must not
  // overwrite that page's counter.
  server_.HoldAnswers(kDecorations);
  TurnPage();
  TurnPage();
  ReleaseAnswers();
  EXPECT_EQ(TextOf("UI_ZoveVuva/_counter"), "3/23");
}

}  // namespace
}  // namespace zv
