/*
 * Checks the popups that present a reward or describe an item. The reward popup is one object used
 * again and again, so the tests show different rewards in turn and look for parts left over from
 * the one before. ShowMsg and ShowCloseBt add to the reward on display and therefore come after
 * Show.
 */
#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/common_item_hint.h"
#include "frame/overlay/get_item_hint.h"
#include "frame/overlay/ui_common.h"
#include "support/client_test.h"
#include "support/wire_records.h"
#include "world/records/item_unit.h"
#include "world/records/nubi_unit.h"

namespace zv {
namespace {

class RewardPopups : public ClientTest {
 protected:
  void SetUp() override {
    Launch();
    TakeHint();  // That the servers are not there.
  }

  static GetItemHint& Popup() { return *UI_Common::Inst().getItemHint; }
};

TEST_F(RewardPopups, EachRewardShowsOnlyItsOwnParts) {
  Popup().Show(NubiUnit(WireCreature(1, 1022)));
  Popup().ShowMsg(Text(173));
  Popup().ShowCloseBt();
  Wait(1.2);
  Shot("reward_rare");
  EXPECT_EQ(Count("GetItemHint/_star"), 4);
  EXPECT_TRUE(IsShown("_rainbowLight"));

  GameMain::SetLanguage(LanguageSlot::kJapanese);
  // Shown over the first reward without closing it. The message, close button and rainbow light
  // must go, and the stars drop from 4 to 2.
  Popup().Show(NubiUnit(WireCreature(2, 1009)));
  Wait(0.45);
  Shot("reward_creature");
  EXPECT_EQ(Count("GetItemHint/_star"), 2);
  for (const char* part : {"_rainbowLight", "_Msg", "_closeBt", "_itemAm"}) {
    EXPECT_FALSE(IsShown(std::string("GetItemHint/") + part)) << part;
  }

  // A stack shows its amount and none of the parts of a creature.
  Popup().Show(ItemUnit(WireStack(103, 12)));
  Wait(1);
  Shot("reward_item");
  EXPECT_EQ(TextOf("_itemAm"), "x12");
  EXPECT_EQ(TextOf("GetItemHint/_title"), Text(166));
  EXPECT_FALSE(IsShown("GetItemHint/_star"));
  EXPECT_FALSE(IsShown("GetItemHint/_nubi"));
}

TEST_F(RewardPopups, ATapClosesTheRewardUnlessItHasACloseButton) {
  int closed = 0;
  const ItemUnit cake(WireStack(103, 1));
  Popup().Show(cake, [&] { ++closed; });
  TapAt({});
  EXPECT_EQ(closed, 1);

  Popup().Show(cake, [&] { ++closed; });
  // The button has to be asked for after each Show, which takes it away. With it, a tap elsewhere
  // is still heard but does not close the popup, so closed stays at 1.
  Popup().ShowCloseBt();
  TapAt({});
  EXPECT_TRUE(Heard("s_put"));
  EXPECT_EQ(closed, 1);
  Tap("GetItemHint/_closeBt");
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(IsShown("GetItemHint"));
}

TEST_F(RewardPopups, OnlyASilhouetteHidesTheItemsName) {
  CommonItemHint& popup = *UI_Common::Inst().commonItemHint;
  const ItemData& bed = DataTableManager::GetItemData(502);
  // The popup reports how many the player owns, so the count of 3 must be there before Show.
  GameMain::Inst().AddItem(WireStack(bed.ID, 3));
  popup.Show(bed);
  Settle();
  Shot("item");
  EXPECT_EQ(TextOf("CommonItemHint/_cur"), Text(262, {{"%a", 3}}));

  GameMain::SetLanguage(LanguageSlot::kJapanese);
  // The colour decides about the name: black hides it behind question marks, while grey shows it
  // as usual.
  popup.Show(bed, kBlack);
  EXPECT_EQ(TextOf("CommonItemHint/_name"), "? ? ?");
  popup.Show(bed, kGrey);
  Shot("item_grey");
  EXPECT_EQ(TextOf("CommonItemHint/_name"), bed.GetName());
  Tap("CommonItemHint/Close");
  EXPECT_FALSE(IsShown("CommonItemHint"));
}

}  // namespace
}  // namespace zv
