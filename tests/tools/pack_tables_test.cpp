/*
 * Checks the packing tool from its text tables to its packed files. Each test hands Pack a mode,
 * an output name and a set of files, and compares the returned error text, where an empty string
 * means success. The first two tests then read the output back, which only works after a
 * successful Pack, so they assert that first. The reference tests build a small consistent world
 * of files and add one bad row at a time to see which link is reported.
 */
#include <fmt/format.h>

#include "platform/wire/packed_file.h"
#include "tools/pack_fixture.h"

namespace zv {
namespace {

using testing::HasSubstr;

// Rows of a.tsv come before those of b.tsv, and in each row the keys come out sorted, whatever the
// column order. The comment line, the blank line and the carriage return leave no trace. An empty
// cell or one missing at the end leaves its key out, so the row with only 2 in it becomes
// {"ID":2}. The column sets the type: 007 stays text in PicLeft, while 1 becomes true in UseMask.
TEST_F(PackTest, TablesKeepTheOrderOfRowsAndTheTypesOfFields) {
  ASSERT_EQ(Pack("table", "dialogue",
                 {{"a.tsv", "# Frames\nPicLeft\tID\tUseMask\n007\t9\t1\n\n\t2\r\n"},
                  {"b.tsv", "ID\tCm_x\n5\t-3\n"}}),
            "");
  EXPECT_EQ(UnpackLzma(Read("dialogue")),
            R"([{"ID":9,"PicLeft":"007","UseMask":true},{"ID":2},{"Cm_x":-3,"ID":5}])");
}

// The slots of Content have the fixed order Tw, Jp, En, Cn, although the columns here stand in
// another one. Placeholders may change order or repeat between languages, as in the Jp cell with
// two %a. The backslash and n in the En cell stay two characters and are not turned into a line
// break.
TEST_F(PackTest, StringsGoIntoTheirLanguagesSlots) {
  ASSERT_EQ(Pack("strings", "string",
                 {{"a.tsv", "En\tCn\tID\tJp\tTw\n\"%a\"\\n%b\t简%b%a\t7\tあ%a%b%a\t繁%a%b\n"}}),
            "");
  EXPECT_EQ(UnpackLzma(Read("string")),
            R"([{"Content":["繁%a%b","あ%a%b%a","\"%a\"\\n%b","简%b%a"],"ID":7}])");
  EXPECT_EQ(Read("string.ids"), "7\n");
}

TEST_F(PackTest, BadRowsAreReportedWithFileAndLine) {
  const std::pair<Files, std::string> cases[] = {
      {{{"a.tsv", "ID\n1\n"}, {"b.tsv", "ID\n#\n01\n"}},
       "b.tsv:3: repeated id 1, first at a.tsv:2"},
      {{{"a.tsv", "#\nID\tGrop\n"}}, "a.tsv:2: unknown column \"Grop\""},
      {{{"a.tsv", "ID\tID\n"}}, "a.tsv:1: repeated column"},
      {{{"a.tsv", "ID\tGroup\n\t4\n"}}, "a.tsv:2: ID is missing"},
      {{{"a.tsv", "ID\tGroup\n1\t4x\n"}}, "a.tsv:2: Group is \"4x\", not a whole number"},
      {{{"a.tsv", "ID\n4294967297\n"}}, "a.tsv:2: ID is \"4294967297\""},
      {{{"a.tsv", "ID\tUseMask\n1\tyes\n"}}, "a.tsv:2: UseMask is \"yes\""},
      {{{"a.tsv", "ID\n1\t2\n"}}, "a.tsv:2: more cells"},
      {{{"a.tsv", "ID\tPicLeft\n1\t\xff\n"}}, "a.tsv:2: not UTF-8"},
  };
  for (const auto& [files, error] : cases) {
    EXPECT_THAT(Pack("table", "dialogue", files), HasSubstr(error));
  }
}

// These compare the whole message, so one bad row must give exactly one line. In the second row
// three languages have %n and En has none, yet only Cn is named. In the last, a percent sign at
// the end of a cell or before a space is no placeholder, so the languages may differ in it.
TEST_F(PackTest, StringsNeedEveryLanguageWithTheSamePlaceholders) {
  const auto pack = [&](const std::string& row) {
    return Pack("strings", "string", {{"a.tsv", "ID\tTw\tJp\tEn\tCn\n" + row}});
  };
  EXPECT_EQ(pack("1\ta\t\tc\td"), "a.tsv:2: Jp is missing\n");
  EXPECT_EQ(pack("1\t%n\t%n\tn\t%n"), "a.tsv:2: Cn has %n but En has not\n");
  EXPECT_EQ(pack("1\t5%\t5%\t5% off\t5"), "");
}

class PackReferencesTest : public PackTest {
 protected:
  // Checks `added` together with one thing of each kind.
  std::string Check(Files added) const {
    // The base files agree with each other, so any error comes from what the caller adds. The ids
    // differ by kind on purpose: 100 exists only as an item and 200 only in npc, which lets a case
    // use a number that exists, but in the wrong table.
    added.insert({
        {"out/atlases/ui.tsv", "name\nstar\n"},
        {"out/json/string.ids", "40\n"},
        {"out/Audio/peep.wav", ""},
        {"out/web/Banner/banner1.png", ""},
        {"in/tables/item/base.tsv", "ID\tNameID\tArt2D\n100\t40\tstar\n"},
        {"in/tables/npc/base.tsv", "ID\tNameID\tArt2D\tDes\n200\t40\tstar\t7\n"},
        {"in/tables/dialogue/base.tsv",
         "ID\tGroup\tNameID\tPicLeft\tPicRight\n1\t7\t1\tstar\tpeep\n"},
        {"in/tables/effects/base.tsv", "ID\tKind\tParmA\tParmF\n1\t1000\t1\n2\t2001\t\t3101\n"},
        {"in/tables/market/base.tsv",
         "ID\tPage\tCoinType\tItem\tAmount\tPrice\n"
         "1\t3001\t0\t3101\t100\t2001\n"
         "2\t3101\t2\t200\t1\t100\n"},
    });
    return Pack("check", "out/checked", added);
  }
};

TEST_F(PackReferencesTest, RowsMayNameOnlyWhatExists) {
  // Without this a fault in the base files could pass for the error that a case expects.
  ASSERT_EQ(Check({}), "");
  // What a cell refers to can depend on its neighbours. On market page 3101 the base row with
  // CoinType 2 may name 200, while CoinType 1 looks for 200 among the items and fails. In effects,
  // Kind 1000 turns ParmA 2 into banner2.png, where only banner1.png exists.
  const struct {
    std::string table, text, error;
  } cases[] = {
      {"item", "ID\tNameID\tArt2D\n9\t40\tmoon", "Art2D names the sprite moon"},
      {"item", "ID\tNameID\n9\t41", "NameID names the string 41"},
      {"item", "ID\tNameID\tPage\tKind\tPrice\n9\t40\t2\t5\t8", "Price names the market group 8"},
      {"dialogue", "ID\tPicLeft\tPicRight\n9\tstar\tmoo", "PicRight names the sound moo"},
      {"mission", "ID\tDialog1\tDialog2\n9\t7\t8", "Dialog2 names the dialogue group 8"},
      {"market", "ID\tPage\tCoinType\tItem\n9\t3003\t1\t100", "Item names the species 100"},
      {"market", "ID\tPage\tCoinType\tItem\n9\t3005\t2\t1", "Item names the head 1"},
      {"market", "ID\tPage\tCoinType\tItem\n9\t3101\t1\t200", "Item names the item 200"},
      {"market", "ID\tPage\tItem\n9\t3101\t100", "CoinType is no kind of pool entry"},
      {"market", "ID\tArt\n9\t.fair", "Art names the file web/GachaTexture/fair.png"},
      {"effects", "ID\tKind\tParmF\n9\t2001\t3102", "ParmF names the market group 3102"},
      {"effects", "ID\tKind\tParmA\n9\t1000\t2", "ParmA names the file web/Banner/banner2.png"},
  };
  for (const auto& [table, text, error] : cases) {
    const std::string file = "in/tables/" + table + "/new.tsv";
    EXPECT_THAT(Check({{file, text}}), HasSubstr(fmt::format("{}:2: {}", file, error)));
  }
}

TEST_F(PackReferencesTest, TwoAtlasesMayNotShareASpriteName) {
  EXPECT_THAT(Check({{"out/atlases/items.tsv", "name\nstar\n"}}),
              HasSubstr("repeated sprite star"));
}

}  // namespace
}  // namespace zv
