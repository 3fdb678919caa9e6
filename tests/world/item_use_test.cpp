/*
 * Runs item use end to end against the test server: the question or hint on asking, the request
 * after a confirmation, then the change to records and screen. A test puts its creatures, items
 * and settings into server_ and save_ before LogIn(), then calls Ask() for a use that should be
 * refused or Use() for one that should go through. What finished uses report gathers in left_, so
 * a test can also tell that a use did not finish.
 */
#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "server/game/tables.h"
#include "support/game_test.h"
#include "world/items/item_manager.h"
#include "world/records/achive_unit.h"
#include "world/records/decorate_unit.h"
#include "world/records/nubi_manager.h"
#include "world/records/player.h"

namespace zv {
namespace {

constexpr RequestKind kUse{server::Cmd::kMain, 10};

constexpr int kPicnic = 201;
constexpr int kBroom = 211;
constexpr int kShower = 221;
constexpr int kEnvelope = 304;
constexpr int kEgg = 303;
constexpr int kPlant = 551;  // Takes 1 of space.
constexpr int kSofa = 562;   // Takes 3.
// Waited for before checking an animated use, whose effect on the records comes only after the
// animation.
constexpr double kAnimation = 1.2;

class ItemUseTest : public GameTest {
 protected:
  // Stops short of confirming, so a refusal can be read with TakeHint() and a question with
  // Confirm().
  void Ask(int item_id, const ItemUseOptions& options = {}) {
    ItemManager::CheckItemEffect(
        item_id, [this](const ItemUnit& stack) { left_.push_back(stack.amount); }, options);
    Settle();
  }

  // Returns the text of the question it confirmed, or an empty string if none was open.
  std::string Use(int item_id, const ItemUseOptions& options = {}) {
    Ask(item_id, options);
    return Confirm();
  }

  // Feed 1 is below the hunger limit of 5 and cleanliness 50 is below 100, where flies go away, so
  // both food and a wash have something to do.
  int GiveNeedyCreature() {
    const int udid = server_.GiveCreature(uid());
    server_.EditCreature(uid(), udid, [](server::Creature& creature) {
      creature.feed = 1;
      creature.cur_clean = 50;
    });
    return udid;
  }

  static std::string NameOf(int item_id) {
    return DataTableManager::GetItemData(item_id).GetName();
  }

  std::vector<int> left_;  // What each finished use has reported.
};

TEST_F(ItemUseTest, AnItemThatWouldDoNothingIsRefused) {
  LogIn();
  for (const auto& [item, hint] :
       {std::pair{kPicnic, 177}, {kBroom, 263}, {kShower, 190}, {kSofa, 138}}) {
    Ask(item);
    EXPECT_EQ(TakeHint(), Text(hint)) << item;
  }
  // No question may open here, and the request count shows that the Confirm() above it sent
  // nothing either.
  Ask(kPlant, {.care_only = true});
  EXPECT_EQ(Confirm(), "");
  EXPECT_EQ(RequestCount(kUse), 0);
}

TEST_F(ItemUseTest, ADecorationMustFitTheSpaceAndTheQuickBarsSubHome) {
  save_.main_box_id = server_.GiveSubHome(uid());
  // The 150 bonus tokens given below count for only 100. The plants then fill the space but for 1,
  // too little for a sofa of 3 and just enough for one more plant.
  const int space = server_.tables().EffectGroup(EffectGroup::kLevels).at(0).ParmE + 100;
  for (int i = 0; i < space - 1; ++i) server_.GiveDecoration(uid(), kPlant, save_.main_box_id);
  server_.GiveItem(uid(), ItemId::kSpaceBonus, 150);
  server_.GiveItem(uid(), kSofa, 1);
  LogIn();

  bool closed = false;
  Ask(kSofa, {.on_no_space = [&] { closed = true; }});
  EXPECT_EQ(TakeHint(), Yellow(Text(217)));
  EXPECT_TRUE(closed);
  // The same plant is accepted below without this option, so it is the sub-home's own limit that
  // refuses it here.
  Ask(kPlant, {.limits_sub_home = true});
  EXPECT_EQ(TakeHint(), Text(412));

  EXPECT_EQ(Use(kPlant),
            "(" + NameOf(kPlant) + ")\n" + Text(12011) + "\n" + Text(354, {{"%a", 1}}));
  EXPECT_EQ(Count("Decoration"), space);
  // The new decoration goes to the sub-home chosen in the save, not to home 0.
  EXPECT_EQ(GameMain::Inst()._decorates.back()->pocket_index, save_.main_box_id);
  EXPECT_EQ(GameMain::achiveUnit().decorate_count, OnServer().achievements.decorate_count);
  EXPECT_EQ(GameMain::player().exp, OnServer().player.exp);
  // One entry only: the two refused uses above have reported nothing.
  EXPECT_THAT(left_, testing::ElementsAre(0));
}

TEST_F(ItemUseTest, FoodTakesEffectAfterItsAnimation) {
  const int udid = GiveNeedyCreature();
  GiveNeedyCreature();
  // Two creatures eat, and each counts as a meal: 3 + 2 = 5, just enough for the achievement
  // checked below.
  server_.Edit(uid(), [](server::Account& account) { account.achievements.feed_count = 3; });
  LogIn();
  Use(kPicnic);
  EXPECT_EQ(TextOf("SkillAni/_text"), Text(234) + " " + NameOf(kPicnic));
  EXPECT_TRUE(IsWaiting());
  EXPECT_FALSE(HomeFocus::IsFocus());
  // The record still has its old value while the animation runs, with input blocked and the home
  // out of focus.
  EXPECT_EQ(NubiManager::GetNubi(udid)->feed, 1);
  Shot("item_use");

  Wait(kAnimation);
  EXPECT_GT(NubiManager::GetNubi(udid)->feed, 1);
  EXPECT_EQ(Count("#emoji_love"), 2);
  EXPECT_EQ(Count("#emoji_hungry"), 0);
  EXPECT_EQ(GameMain::achiveUnit().feed_count, 5);
  EXPECT_EQ(TextOf("CupHint/_title"), "Serve 5 meals");
  EXPECT_FALSE(IsWaiting());
  EXPECT_TRUE(HomeFocus::IsFocus());
  EXPECT_THAT(left_, testing::ElementsAre(0));
  ExpectInStepWithServer();
}

TEST_F(ItemUseTest, AWashEndsTheFliesButNotTheHunger) {
  GiveNeedyCreature();
  LogIn();
  // Without an animation the effect can be checked at once, with no wait for kAnimation.
  EXPECT_EQ(Use(kShower, {.names_item = false, .animates = false}), Text(12010, {{"%a", 400}}));
  EXPECT_FALSE(IsShown("Flies"));
  EXPECT_EQ(TextOf("SideHint/Text"), Text(267));
  Wait(2);
  EXPECT_EQ(Count("#emoji_hungry"), 1);
}

TEST_F(ItemUseTest, ABroomTakesOnlyNormalDroppings) {
  // Of the 52 normal droppings 2 remain, so one broom clears 50, and the 5 gold ones stay.
  server_.Edit(uid(), [](server::Account& me) { me.home = {.normal = 52, .gold = 5}; });
  LogIn();
  Use(kBroom);
  EXPECT_EQ(Count("Droppings/#i_035"), 2);
  EXPECT_EQ(Count("Droppings/#i_036"), 5);
  EXPECT_EQ(TextOf("UI_Main/_poo"), "x550");
  ExpectInStepWithServer();
}

TEST_F(ItemUseTest, ABoxGivesWhatItHolds) {
  server_.GiveItem(uid(), kEgg, 1);
  server_.GiveItem(uid(), kEnvelope, 1);
  // Turns the animation off through the save rather than through the options of a single use.
  save_.use_item_animation = false;
  LogIn();
  EXPECT_EQ(Use(kEgg), Text(428, {{"%a", NameOf(kEgg)}}));
  EXPECT_EQ(NubiManager::NubiAmount(), 1);
  EXPECT_EQ(TextOf("GetItemHint/_title"), Text(429));
  EXPECT_EQ(TextOf("GetItemHint/_Msg"), Text(430));
  Tap("GetItemHint");
  EXPECT_TRUE(IsShown("UI_Main/ZovevuvaInst"));  // As the popup said.

  Use(kEnvelope);
  ExpectInStepWithServer();
}

TEST_F(ItemUseTest, ARefusedOrMalformedAnswerLeavesThePlayerFree) {
  GiveNeedyCreature();
  LogIn();
  server_.RefuseNext(1, kUse);
  Use(kShower);
  EXPECT_NE(TakeHint(), "");
  EXPECT_FALSE(IsWaiting());
  ExpectInStepWithServer();

  // The answer arrives but lacks a field that the wash needs. The wait then runs past the
  // animation, so that a block left standing would show.
  server_.EditNextAnswer(kUse, [](WireObject& answer) { answer.Remove("back_nubi"); });
  Use(kShower);
  Wait(kAnimation);
  EXPECT_FALSE(IsWaiting());
  EXPECT_THAT(left_, testing::IsEmpty());
}

}  // namespace
}  // namespace zv
