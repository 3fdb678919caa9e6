/*
 * Checks how JSON and XML texts are bound to records and tables. The cases pin down what happens
 * to values of the wrong type: a bad scalar falls back to its default while the rest of the row is
 * still read, and a text that is not a whole JSON array gives no table. Nested adds the shapes
 * tested here together: a flag, an enum, a list of texts and a list of records.
 */
#include <gmock/gmock.h>

#include "data/data_parser.h"
#include "data/data_table_manager.h"
#include "data/data_utility_xml.h"
#include "data/table_reader.h"
#include "frame/save_records.h"

namespace zv {
namespace {

using testing::ElementsAre;

struct Nested {
  bool on = false;
  EnumDataTables kind{};
  std::vector<std::string> urls;
  std::vector<UpdateFileInfo> files;

  void VisitFields(auto&& visit) {
    visit("on", on);
    visit("kind", kind);
    visit("urls", urls);
    visit("files", files);
  }
};

template <class T>
T Bind(const std::string& members) {
  T record;
  EXPECT_TRUE(DataUtility::DeserializeObject("{" + members + "}", record)) << members;
  return record;
}

TEST(BinderTest, AnIntegerIsConvertedOrLeftEmptyAndTheRowStays) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Numbers outside the range of
  // int, such as 2147483648, give 0 and are not wrapped or clamped.
  const std::pair<std::string, int> cases[] = {
      {"5", 5},        {"2.5", 2},        {"3.5", 4},  {"-2.5", -2},
      {R"("12")", 12}, {"true", 1},       {"null", 0}, {"[1]", 0},
      {R"("x")", 0},   {"2147483648", 0}, {"1e30", 0}, {"18446744073709551615", 0},
  };
  for (const auto& [json, id] : cases) {
    // The lower-case id would put 9 into ID if names were matched without regard to case, and Kind
    // shows that the fields after a bad value are still read.
    const auto row = Bind<ItemData>(R"("ID":)" + json + R"(,"id":9,"Kind":2)");
    EXPECT_EQ(row.ID, id) << json;
    EXPECT_EQ(row.Kind, 2) << json;
  }
}

TEST(BinderTest, TextsAndFlagsTakeOtherScalars) {
  // A number is true when it is not zero, even 0.5. Of the texts, TRUE counts as true but 1 does
  // not.
  const auto row = Bind<DialogueData>(R"("PicLeft":1.5,"PicRight":true,"UseShake":"TRUE",
                                         "UseMask":0.5,"MaskDisable":"1")");
  EXPECT_EQ(row.PicLeft, "1.5");
  EXPECT_EQ(row.PicRight, "True");
  EXPECT_TRUE(row.UseShake && row.UseMask);
  EXPECT_FALSE(row.MaskDisable);
}

TEST(BinderTest, ListsAndNestedRecords) {
  // Content has four places: a short list is filled up with empty texts, and a fifth item is
  // dropped.
  EXPECT_THAT(Bind<StringTableData>(R"("Content":["a",null,3])").Content,
              ElementsAre("a", "", "3", ""));
  EXPECT_THAT(Bind<StringTableData>(R"("Content":[1,2,3,4,5])").Content,
              ElementsAre("1", "2", "3", "4"));

  // One object among the urls empties that whole list, the good text included, while a bad
  // VersionNum only becomes 0 and its file stays.
  const auto nested = Bind<Nested>(
      R"("kind":"npcdata","urls":["a",{}],"files":[{"FileName":"npc","VersionNum":"x"}])");
  EXPECT_EQ(DataUtility::SerializeObject(nested),
            R"({"on":false,"kind":2,"urls":[],)"
            R"("files":[{"FileName":"npc","VersionNum":0,"rep":false}]})");
}

TEST(BinderTest, OnlyTheObjectsOfAWholeArrayBecomeRows) {
  const DataParser<MissionFlag> rows{TableReader::LoadData<MissionFlag>(R"([1,null,{"id":7}])")};
  EXPECT_EQ(rows.ToJson(), R"({"datas":[{"id":7,"flag":0}]})");

  // These brackets are balanced, so it is their depth alone that must get the text refused.
  const std::string too_deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text :
       std::vector<std::string>{"", "\xEF\xBB\xBF[{}]", "[{},", "]", "{}", "7", too_deep}) {
    EXPECT_FALSE(TableReader::DeserializeJsonString<ItemData>(text)) << text.substr(0, 9);
  }
}

TEST(BinderTest, RowsCanBeKeyedByAnyField) {
  const auto by = [](const char* field) {
    return *TableReader::LoadData<int, ItemData>(field, R"([{"ID":1,"Lv":4},{"ID":2,"Lv":4}])");
  };
  // Both rows have level 4, and the first one keeps the key.
  EXPECT_EQ(by("Lv").at(4).ID, 1);
  EXPECT_TRUE(by("Art2D").empty());
  EXPECT_TRUE(by("Nothing").empty());
}

TEST(BinderTest, ReadsXml) {
  const auto nested = DataUtility::DeserializeObject<Nested>(
      "<Nested><on>true</on><urls><string>a&amp;b</string></urls>"
      "<files><File><VersionNum>3</VersionNum></File></files></Nested>");
  EXPECT_TRUE(nested.on);
  EXPECT_THAT(nested.urls, ElementsAre("a&b"));
  EXPECT_EQ(nested.files.at(0).VersionNum, 3);
  EXPECT_FALSE(DataUtility::DeserializeObject<Nested>("").on);
}

}  // namespace
}  // namespace zv
