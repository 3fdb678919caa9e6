/*
 * Checks the table manager's loading, lookups and derived values on small JSON tables. Load finds
 * a table by its file name and fills it, after which the tests read rows through the static
 * getters. Both the tables and the saved language are shared state, so a test sets the language
 * itself before it reads texts from a chosen slot. The deferred load is tested by counting how
 * often its callback runs.
 */
#include "data/data_table_manager.h"

#include <array>
#include <functional>

#include <gmock/gmock.h>

#include "frame/format.h"
#include "frame/game_main.h"
#include "support/bare_engine.h"

namespace zv {
namespace {

using testing::ElementsAre;
using Tables = DataTableManager;

class DataTableManagerTest : public BareEngine {
 protected:
  static void Load(std::string_view file, std::string_view text) {
    Tables::Instance().LoadIntoTable(EnumClassValue::GetEnumDataTables(file), text);
  }

  template <class Row>
  static std::vector<int> Ids(const std::vector<const Row*>& rows) {
    std::vector<int> ids;
    ids.reserve(rows.size());
    for (const Row* row : rows) ids.push_back(row->ID);
    return ids;
  }
};

TEST_F(DataTableManagerTest, RowsKeepTheirOrderAndOutlastAReload) {
  // The ID 7 comes twice and the first row wins, so twin never shows up. Row 3 is left out by kind
  // because its Art2D is an empty text; a missing, null or wrongly typed Art2D does not leave a
  // row out.
  Load("item", R"([{"ID":7,"Kind":4,"Art2D":"bed"},{"ID":3,"Kind":4,"Art2D":""},
                   {"ID":7,"Kind":4,"Art2D":"twin"},{"ID":1,"Kind":4,"Art2D":"lamp"},
                   {"ID":5,"Kind":4},{"ID":6,"Kind":4,"Art2D":null},{"ID":8,"Kind":4,"Art2D":[]}])");
  const ItemData& bed = Tables::GetItemData(7);
  EXPECT_THAT(Ids(Tables::GetItemByType(4)), ElementsAre(7, 3, 1, 5, 6, 8));
  EXPECT_THAT(Ids(Tables::GetItemByKind(4)), ElementsAre(7, 1, 5, 6, 8));

  Load("Item", "[]");
  EXPECT_TRUE(Tables::IsContaintItem(7));
  EXPECT_EQ(Tables::Instance().RestUnloadTable(), 7);

  Load("item", "");
  EXPECT_FALSE(Tables::IsContaintItem(7));
  EXPECT_EQ(Tables::GetItemData(7).ID, 0);
  EXPECT_TRUE(Tables::GetAllItemData().empty());
  // The reference was taken before the table was emptied, so a reload must not free rows that have
  // been handed out.
  EXPECT_EQ(bed.Art2D, "bed");
}

TEST_F(DataTableManagerTest, DeferredTablesLoadOnceAtTheFirstReadButNotForTexts) {
  Load("string", R"([{"ID":1,"Content":["","","now"]}])");
  GameMain::saveData().LanguageSet = 2;
  int loads = 0;
  // The callback calls Load, which itself runs a waiting deferred load first. The manager must
  // therefore forget the callback before running it, or it would call itself without end.
  Tables::Instance().DeferTables([&] {
    ++loads;
    Load("item", R"([{"ID":7}])");
    Load("string", R"([{"ID":1,"Content":["","","later"]}])");
  });
  EXPECT_EQ(Text(1), "now");
  EXPECT_EQ(loads, 0);

  const auto reads = std::to_array<std::function<bool()>>({
      [] { return Tables::GetItemData(7).ID == 7; },
      [] { return Tables::IsContaintItem(7); },
      [] { return Tables::GetAllItemData().size() == 1; },
  });
  for (const auto& read : reads) {
    EXPECT_TRUE(read());
    EXPECT_EQ(loads, 1);
  }
  EXPECT_EQ(Text(1), "later");

  Tables::Instance().DeferTables([&] { ++loads; });
  // Loading another table runs the deferred load first, which then cannot overwrite it.
  Load("market", "[]");
  EXPECT_EQ(loads, 2);
  Tables::Instance().LoadDeferredTables();
  EXPECT_EQ(loads, 2);
}

TEST_F(DataTableManagerTest, TextsFollowTheSavedLanguage) {
  // The JSON text holds a backslash followed by an n, and Text turns the two into a real line
  // break. Slots outside the list and unknown IDs give an empty text.
  Load("string", R"([{"ID":1,"Content":["tw","","a\\nb"]}])");
  const std::pair<int, const char*> cases[] = {{0, "tw"}, {1, ""}, {2, "a\nb"},
                                               {3, ""},   {4, ""}, {-1, ""}};
  for (const auto& [slot, text] : cases) {
    GameMain::saveData().LanguageSet = slot;
    EXPECT_EQ(Text(1), text) << slot;
    EXPECT_EQ(Text(2), "");
  }
}

TEST_F(DataTableManagerTest, RowsLookUpTheirTextsAndFrames) {
  Load("string", R"([{"ID":1,"Content":["+%a"]},{"ID":354,"Content":["takes %a"]}])");
  // In each text %a is replaced by a number: 5 from Dmg in the item's own text, then 3 from Dur in
  // text 354. The second item has no Dur and gets one line only.
  Load("item", R"([{"ID":1,"Kind":4,"Dmg":5,"Dur":3,"Descripts":1},
                   {"ID":2,"Kind":1,"Dmg":6,"Descripts":1}])");
  EXPECT_EQ(Tables::GetItemData(1).GetDiscript(), "+5\ntakes 3");
  EXPECT_EQ(Tables::GetItemData(2).GetDiscript(), "+6");

  Load("npc", R"([{"ID":1,"Des":9},{"ID":2}])");
  // Npc 1 selects group 9, whose rows are split by NameID into 5 and 3 under 2, and 4 under 0. The
  // last row has no group, and npc 2, with no Des, must not pick it up.
  Load("dialogue", R"([{"ID":5,"Group":9,"NameID":2,"R_XOffset":3},{"ID":4,"Group":9,"R_XOffset":1},
                       {"ID":3,"Group":9,"NameID":2},{"ID":2,"R_XOffset":4}])");
  const NpcData::Animations animations = Tables::GetNpcData(1).GetAnimationGroup();
  EXPECT_EQ(animations.size(), 2u);
  EXPECT_THAT(Ids(animations.at(2)), ElementsAre(5, 3));
  EXPECT_EQ(animations.atlas, 3) << "the first row of the group, not of its first animation";
  EXPECT_TRUE(Tables::GetNpcData(2).GetAnimationGroup().empty());
  EXPECT_EQ(Tables::GetNpcData(2).GetAnimationGroup().atlas, 0);
}

}  // namespace
}  // namespace zv
