/*
 * Plays through the item bag and the quick bar with taps and drags, against a test server that
 * holds the account. SetUp fills that account before login; a test then logs in and works on
 * stacks or quick cells by item id. Results are checked on the shown text, the client's pinned ids
 * and the server's record. The pins join the two screens: dragging a stack to the bar adds one,
 * and the bar on the home uses it.
 */
#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "platform/widgets/label.h"
#include "support/game_test.h"
#include "world/missions/mission_ids.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr RequestKind kUse{server::Cmd::kMain, 10};
constexpr int kApple = 101;
constexpr int kPicnic = 201;
constexpr int kBroom = 211;
constexpr int kShower = 221;
constexpr int kParcel = 301;
constexpr int kBed = 501;
constexpr int kToilet = 511;
constexpr int kPlant = 551;
// Outlasts the use animation; the quick bar still shows the old amount until it ends.
constexpr double kAnimationSeconds = 3;

class ItemBagTest : public GameTest {
 protected:
  void SetUp() override {
    const int creature = server_.GiveCreature(uid());
    server_.EditCreature(uid(), creature, [](server::Creature& c) { c.feed = c.cur_clean = 0; });
    server_.Edit(uid(), [](server::Account& account) {
      account.home.normal = 4;
      // The apples pass 999 to show the thousands separator, and the 802 entry, with none left,
      // must not be listed.
      account.bag = {{kApple, 1250}, {kPicnic, 2}, {kBroom, 2}, {kShower, 1}, {kParcel, 2},
                     {kBed, 2},      {kToilet, 1}, {kPlant, 1}, {801, 1},     {802, 0}};
    });
  }
  void OpenBag() {
    if (!IsShown("MenuPanel")) Tap("MenuButton");
    Tap("MenuPanel/0");
  }
  static std::string Art(int item) { return "#" + DataTableManager::GetItemData(item).Art2D; }
  static std::string Stack(int item) { return "UI_Item/_scrollView/" + Art(item); }
  static std::string QuickCell(int item) { return "SceneItemManager/" + std::to_string(item); }
  std::string AmountOf(int item) {
    Node& cell = *NodeOf(Stack(item)).Parent();
    return cell.At<Label>("Amount").Text();
  }
  // Needs the bag open. A failed assertion leaves only this helper, so the calling test goes on
  // without the wait.
  void Use(int item) {
    Tap(Stack(item));
    Tap("Details/Use");
    ASSERT_NE(Confirm(), "") << item;
    Wait(kAnimationSeconds);
  }
  // The 0.5 is the hold before the move; without it nothing is pinned.
  void DragToBar(int item) { Drag(CentreOf(Stack(item)), CentreOf("_backScale"), 0.5); }
  static const IdList& Pinned() { return GameMain::Inst()._quicks; }
};

TEST_F(ItemBagTest, FiltersAndOrdersTheStacks) {
  LogIn();
  OpenBag();
  EXPECT_EQ(AmountOf(kApple), "x1,250");
  Tap(Stack(kApple));
  EXPECT_FALSE(IsShown("Details/Use")) << "it is given to one creature";
  Tap("Details/Close");

  Tap("@ClickFilter");
  Shot("bag_filter");
  // Each row is one filter, in panel order, with its ids in display order. Filter 0 lists nine of
  // the ten entries, as 802 has none left. The parcel comes first there but last under filter 2,
  // so the order depends on the filter.
  const std::vector<std::vector<int>> listed{
      {kParcel, kBed, kToilet, kPlant, kShower, kBroom, kPicnic, kApple, 801},
      {kBed},
      {kApple, kPicnic, kBroom, kShower, kParcel},
      {kToilet},
      {kPlant, 801}};
  for (std::size_t filter = 0; filter < listed.size(); ++filter) {
    const std::string entry = "FilterPanel/" + std::to_string(filter);
    Tap(entry);
    std::vector<std::string> names;
    for (int item : listed[filter]) names.push_back(DataTableManager::GetItemData(item).GetName());
    EXPECT_EQ(TextsOf("UI_Item/ItemSlot/_name"), names) << filter;
    EXPECT_EQ(TextOf("UI_Item/_count"), "(" + std::to_string(names.size()) + ")");
    EXPECT_TRUE(IsShown(entry + "/Bt"));
    EXPECT_EQ(Count("FilterPanel/Bt"), 1);
  }
}

TEST_F(ItemBagTest, SaysWhenItIsEmpty) {
  // The entry exists but its amount is 0, so emptiness has to be judged by amounts and not by
  // entries.
  server_.Edit(uid(), [](server::Account& account) { account.bag = {{kApple, 0}}; });
  LogIn();
  OpenBag();
  Shot("bag_empty");
  EXPECT_EQ(TextOf("UI_Item/_noItem"), Text(123));
  EXPECT_EQ(Count("ItemSlot"), 0);
}

TEST_F(ItemBagTest, UsesEachKindOfItem) {
  LogIn();
  OpenBag();
  Tap(Stack(kPicnic));
  Shot("bag_details");
  Tap("Details/Close");
  for (const int item : {kPicnic, kBroom, kBed, kShower}) {
    Use(item);
    TakeHint();  // A new level.
    // The shower starts at 1 and ends at x0 with its stack still shown; the others go from 2 to 1.
    EXPECT_EQ(AmountOf(item), item == kShower ? "x0" : "x1") << item;
  }
  const server::Account account = OnServer();
  EXPECT_GT(account.creatures.at(0).feed, 0);
  EXPECT_GT(account.creatures.at(0).cur_clean, 0);
  EXPECT_EQ(account.home.normal, 0);
  EXPECT_EQ(GameMain::Inst()._decorates.size(), 1u);

  // With none left, Use answers with a hint, and the details stay open until they are closed.
  Tap(Stack(kShower));
  Tap("Details/Use");
  EXPECT_EQ(TakeHint(), "No Items");
  Tap("Details/Close");

  Use(kParcel);
  EXPECT_TRUE(IsShown("getItemHint"));
  EXPECT_EQ(AmountOf(kParcel), "x1");
  ExpectInStepWithServer();
}

TEST_F(ItemBagTest, PinsByDraggingAndUnpinsByTapping) {
  LogIn();
  OpenBag();
  DragToBar(kApple);
  EXPECT_EQ(TakeHint(), Text(386));
  // Neither drop may pin: the first is held but ends 110 units off the bar's centre, the second
  // reaches the bar without a hold.
  Drag(CentreOf(Stack(kPicnic)), CentreOf("_backScale") + Vec2{0, 110}, 0.5);
  Drag(CentreOf(Stack(kPicnic)), CentreOf("_backScale"));
  EXPECT_THAT(Pinned(), IsEmpty()) << "beside the bar, and without a hold";

  Client().Down(CentreOf(Stack(kPicnic)));
  // The finger leaves before the hold is complete, so waiting longer must not start a drag.
  Client().Glide(CentreOf(Stack(kPicnic)) + Vec2{400, 0});
  Wait(0.5);
  EXPECT_FALSE(IsShown("_dragPanel")) << "the finger has moved away";
  Client().Up();
  Settle();

  // The second picnic must neither add a duplicate nor change the order.
  for (const int item : {kPicnic, kBed, kPicnic}) DragToBar(item);
  EXPECT_FALSE(IsShown("_messsage"));
  EXPECT_FALSE(IsShown("_dragPanel"));
  Shot("bag");
  EXPECT_THAT(GameMain::saveData().quicks, ElementsAre(kPicnic, kBed));

  Tap("QuicksPanel/201");
  EXPECT_THAT(Pinned(), ElementsAre(kBed));
}

TEST_F(ItemBagTest, TheQuickBarLeadsToTheBagAndUsesWhatWasPinned) {
  LogIn();
  Tap("PageButton");
  Tap("SceneItemManager/_noitem");
  DragToBar(kPicnic);
  DragToBar(kShower);
  Tap("UI_Item/Close");
  EXPECT_TRUE(HomeFocus::IsFocus());
  Shot("quick_bar");

  Tap(QuickCell(kPicnic));
  // The request goes out on the confirmation, so a refusal set between the tap and Confirm still
  // meets it.
  server_.RefuseNext(1004, kUse);
  Confirm();
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsWaiting());

  Tap(QuickCell(kShower));
  Confirm();
  EXPECT_EQ(TextOf(QuickCell(kShower) + "/_am"), "1") << "the animation is still playing";
  Wait(kAnimationSeconds);
  TakeHint();
  EXPECT_EQ(TextOf(QuickCell(kShower) + "/_am"), "0");
  Tap(QuickCell(kShower));
  EXPECT_EQ(TakeHint(), Text(138));

  Tap("SceneItemManager/_add");
  EXPECT_EQ(Count("QuicksPanel/_items"), 1) << "the used-up item has left the bar";
}

TEST_F(ItemBagTest, TheQuickBarExplainsACrowdedHome) {
  LeaveMissionsOpen({MissionId::kCrowded});
  save_.quicks = {kPlant};
  for (int i = 0; i < 30; ++i) server_.GiveDecoration(uid(), kBed);
  LogIn();
  Tap("PageButton");
  Tap(QuickCell(kPlant));
  // The order of these checks matters: the dialogue appears only once the hint has been taken.
  EXPECT_FALSE(IsShown("UI_Dialog"));
  EXPECT_EQ(TakeHint(), Yellow(Text(217)));
  EXPECT_TRUE(IsShown("UI_Dialog"));
}

TEST_F(ItemBagTest, TheQuickBarRefusesAFullSubHome) {
  save_.quicks = {kPlant};
  save_.main_box_id = server_.GiveSubHome(uid());
  server_.GiveItem(uid(), 801, 100);
  // These fill the sub home that main_box_id makes the shown one. The client then refuses by
  // itself, without a request.
  for (int i = 0; i < 100; ++i) server_.GiveDecoration(uid(), kPlant, save_.main_box_id);
  LogIn();
  Tap("PageButton");
  Tap(QuickCell(kPlant));
  EXPECT_EQ(TakeHint(), Text(412));
  EXPECT_EQ(RequestCount(kUse), 0);
}

}  // namespace
}  // namespace zv
