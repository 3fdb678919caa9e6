/*
 * Checks the helpers for typed input, pools of rows, hit tests, sorting, names and coordinates.
 * NumberRow is the smallest row that a pool can fill, and the node trees are built from short XML
 * texts. In the hit tests, distances are in units of which 0.1 equals 96 units of a node's pos,
 * and the pointer is moved before the searches that take no point.
 */
#include <gmock/gmock.h>

#include "data/enum_data_tables.h"
#include "frame/base_item_unit.h"
#include "frame/common_function_extras.h"
#include "frame/hit_test.h"
#include "frame/transform_util.h"
#include "platform/templates/schema.h"
#include "support/bare_engine.h"

namespace zv {

class NumberRow : public BaseItemUnit<int> {
 public:
  void Init(const int& number) override {
    BaseItemUnit::Init(number);
    SetActive();
  }
};

ZV_COMPONENT(NumberRow) {}

namespace {

using namespace CommonFunction;
using testing::ElementsAre;

class CommonFunctionTest : public BareEngine {};

TEST_F(CommonFunctionTest, ChecksWhatPlayersType) {
  for (const char refused : std::string_view("|#'\\/;*,")) {
    EXPECT_FALSE(CheckStrValidate(std::string("a") + refused)) << refused;
  }
  EXPECT_TRUE(CheckStrValidate("Nubi 2，好"));

  EXPECT_TRUE(IsNatural_Number("aZ09"));
  // The line break at the end of the last text must count as a bad character, which a pattern that
  // ends at a line's end could let through.
  for (const char* text : {"", "a_b", "a b", "ab\n"}) EXPECT_FALSE(IsNatural_Number(text)) << text;

  for (const char* text : {"-2147483648", " +12 "}) EXPECT_TRUE(IsNumeric(text)) << text;
  for (const char* text : {"", "2147483648", "1.5", "+-1"}) EXPECT_FALSE(IsNumeric(text)) << text;

  int id = 0;
  EXPECT_FALSE(TryGetIDFromName("row_3_x", id));
  // The ID is the part after the last underscore, so 41 is taken and the 3 is passed over.
  EXPECT_TRUE(TryGetIDFromName("row_3_41", id));
  EXPECT_EQ(id, 41);
}

TEST_F(CommonFunctionTest, APoolGrowsAndEmptiesItsSpareRows) {
  Node& list = Make(R"(<Node><Node component="NumberRow"/></Node>)");
  std::vector rows = {TransformUtil::GetItem<NumberRow>(list)};
  CommonPutData(rows, std::vector{4, 5, 6});
  EXPECT_EQ(rows, TransformUtil::FindChildComponents<NumberRow>(list));
  EXPECT_EQ(rows.at(2)->data, 6);

  CommonPutData(rows, std::vector{9});
  // Spare rows are kept for later use, so the list still has three children although one number is
  // shown.
  ASSERT_EQ(list.Children().size(), 3u);
  EXPECT_TRUE(rows[0]->IsActive() && rows[0]->data == 9);
  EXPECT_TRUE(rows[1]->isEmpty && !rows[1]->IsActive());
}

TEST_F(CommonFunctionTest, HitsSkipWhatIsHiddenRefusedOrGone) {
  Node& list = Make(R"(<Node><Node name="a"/><Node name="b" pos="0,-48"/>
                             <Node name="c" pos="0,-480"/></Node>)");
  const std::vector<Node*>& rows = list.Children();
  Move({400, -20});
  // The pointer is 20 below a and 28 above b, both within the 96 that 0.1 stands for, while c is
  // 460 away. Sideways it is 400 off, so X and Both find nothing.
  EXPECT_EQ(FirstHit(rows, Axis::Y, 0.1f), rows[0]);
  EXPECT_EQ(LastHit(rows, Axis::Y, 0.1f), rows[1]);
  EXPECT_EQ(FirstHit(rows, Axis::X, 0.1f), nullptr);
  EXPECT_EQ(FirstHit(rows, Axis::Both, 0.1f), nullptr);
  EXPECT_EQ(FirstHit(rows, {0, -0.45f}, Axis::Both, 0.1f), rows[2]);

  const auto is_not_a = [](const Node& row) { return row.Name() != "a"; };
  EXPECT_EQ(FirstHit(rows, Axis::Y, 0.1f, is_not_a), rows[1]);
  // The cull hides a, which the filter refuses, and c, which is 0.5 away with 0.2 allowed. That is
  // why b is both first and last even with a reach of 1.
  CullRows(rows, list, 0.2f, is_not_a);
  EXPECT_EQ(FirstHit(rows, Axis::Y, 1), rows[1]);
  EXPECT_EQ(LastHit(rows, Axis::Y, 1), rows[1]);

  const std::vector<Handle<Node>> handles(rows.begin(), rows.end());
  // The handle to the destroyed row goes empty and is skipped, and the other two are still hidden.
  rows[1]->Destroy();
  Frames();
  EXPECT_FALSE(FirstHit(handles, Axis::Y, 1));
}

TEST_F(CommonFunctionTest, TheRareFunctions) {
  std::vector<std::uint16_t> numbers = {9, 5, 3, 4, 1};
  // Both bounds are included, so the 9 and the 1 at the ends stay where they are.
  QuickSort(numbers, 1, 3);
  EXPECT_THAT(numbers, ElementsAre(9, 3, 4, 5, 1));

  std::vector<std::uint8_t> bytes = {1, 2, 3};
  // The key is 3 and the count 2: 1 becomes 2, 2 becomes 1 and the third byte is left alone. A
  // count of 4 exceeds the three bytes and throws.
  XORByteArray(bytes, 3, 2);
  EXPECT_THAT(bytes, ElementsAre(2, 1, 3));
  EXPECT_THROW(XORByteArray(bytes, 3, 4), std::out_of_range);

  std::vector<std::string> pair = {"a", "b"};
  randList(pair);
  EXPECT_EQ(ListDataToString(pair, "p", 1), "p[1] =\na********************************\n");
  for (int i = 0; i < 50; ++i) EXPECT_THAT(CreatePayload(), testing::MatchesRegex("[0-8A-Y]{8}"));
  EXPECT_EQ(GetName<Probe>(""), "ProbeObject");
  EXPECT_EQ(RetrieveEnum<EnumClassValue>(EnumDataTables::EffectData)->FileName(), "effects");
  EXPECT_FALSE(RetrieveEnum<EnumClassValue>(static_cast<EnumDataTables>(9)));

  Node& root = Make(R"(<Node><Node name="a" pos="96,0" scale="2">
                         <Node name="b" pos="10,0" component="Probe"/></Node></Node>)");
  Node& b = FindComponentInChildren<Probe>(root, "b")->GetNode();
  // From b the point becomes (11, 1) in a, is doubled to (22, 2) by the scale and moved by 96 to
  // (118, 2).
  EXPECT_EQ(TransformPointFromParentAToParentB({1, 1}, &b, &root), Vec2(118, 2));
  EXPECT_EQ(TransformPointFromParentAToParentB({}, FindInChildren(root, "a"), nullptr).x, 0.1f);
}

}  // namespace
}  // namespace zv
