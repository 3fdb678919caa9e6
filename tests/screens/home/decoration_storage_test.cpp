/*
 * Tests the decoration storage, which lists the decorations of each home and can sort, reset and
 * delete them. The constructor gives the account three known decorations before login. Tests open
 * the storage, read its rows through Listed and act on a row through Act, then compare the list
 * with the room, the client's records and the server.
 */
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "platform/widgets/label.h"
#include "screens/home/storage/ui_decorate_pack.h"
#include "support/game_test.h"
#include "world/records/achive_unit.h"
#include "world/records/decorate_unit.h"

namespace zv {
namespace {

using testing::ElementsAre;

const RequestKind kDelete{server::Cmd::kGacha, 7};
constexpr int kAnyError = 1131;
constexpr int kBed = 501;
constexpr int kTent = 503;
constexpr int kToilet = 511;

class DecorationStorageTest : public GameTest {
 protected:
  DecorationStorageTest() {
    server_.Edit(uid(), [](server::Account& account) { account.decorations.clear(); });
    // Given out of id order, so the default order by id (bed, tent, toilet) differs from the order
    // of arrival (tent, toilet, bed). The bed is the last one on the server.
    for (const int item : {kTent, kToilet, kBed}) server_.GiveDecoration(uid(), item);
  }

  void Open() { Tap("_functionItem[4]"); }

  std::vector<int> Listed() {
    std::vector<int> items;
    for (const NodeView& row : QueryScene("UI_DecoratePack/_items")) {
      items.push_back(row.node->Get<DecoratePackItem>()->dUnit->item_id);
    }
    return items;
  }

  // Rows count from 0 in the order now shown, so the same number can mean another decoration after
  // a sort or a deletion. Any question that follows is left to the caller.
  void Act(int row, const std::string& button) {
    Tap("UI_DecoratePack/_items[" + std::to_string(row) + "]");
    Shot("storage_actions");
    Tap("Actions/Grid/" + button);
  }
};

TEST_F(DecorationStorageTest, SortsAndShowsEachHome) {
  server_.GiveDecoration(uid(), kTent, server_.GiveSubHome(uid(), "[FF0000]Garden"));
  LogIn();
  Open();
  Shot("storage");
  EXPECT_THAT(Listed(), ElementsAre(kBed, kTent, kToilet));
  Tap("@ShowSortPanel");
  Tap("SortPanel/1");
  Shot("storage_sort");
  EXPECT_THAT(Listed(), ElementsAre(kTent, kToilet, kBed));
  Tap("@ClickSortDirBt");
  EXPECT_THAT(Listed(), ElementsAre(kBed, kToilet, kTent));
  EXPECT_EQ(GameMain::saveData().nubipack_sort_dir, 0);
  Tap("SortPanel/Close");

  Tap("_pageItems[1]");
  Shot("storage_room");
  EXPECT_THAT(Listed(), ElementsAre(kTent));
  EXPECT_EQ(TextOf("UI_DecoratePack/_amount"), "1/4");
  // The home's name carries a colour tag, which must not recolour the hint.
  EXPECT_FALSE(IsRecoloured(*NodeOf("SideHint/Text").Get<Label>()));
}

TEST_F(DecorationStorageTest, FetchesADecorationBackToTheMiddle) {
  server_.Edit(uid(), [](server::Account& account) { account.decorations.back().x = 90'000; });
  LogIn();
  // Index 2 is the bed, the third given and so the one moved away above. It is row 0 in the
  // storage, which sorts by id.
  const Node& bed = NodeOf("Decorations/Decoration[2]");
  ASSERT_NE(bed.LocalPosition().x, 0);
  Open();
  Act(0, "Reset");
  EXPECT_EQ(bed.LocalPosition().x, 0);
  EXPECT_EQ(GameMain::Inst()._decorates.back()->x, 0);
  EXPECT_EQ(OnServer().decorations.back().x, 0);
}

TEST_F(DecorationStorageTest, DeletesOnlyWhatThePlayerAndTheServerAgreeTo) {
  LogIn();
  Open();
  Act(0, "Delete");
  // Answering no returns to the storage, not to the home.
  EXPECT_EQ(Confirm(false), Text(195));
  EXPECT_FALSE(HomeFocus::IsFocus());
  server_.RefuseNext(kAnyError, kDelete);
  Act(0, "Delete");
  Confirm();
  EXPECT_NE(TakeHint(), "");
  EXPECT_THAT(Listed(), ElementsAre(kBed, kTent, kToilet));

  // The second tap is on the row that has moved up.
  for (int i = 0; i < 2; ++i) {
    Act(0, "Delete");
    Confirm();
  }
  EXPECT_THAT(Listed(), ElementsAre(kToilet));
  EXPECT_EQ(Count("Decorations/Decoration"), 1);
  // The declined and the refused deletions are not counted, only the two that went through.
  EXPECT_EQ(GameMain::achiveUnit().decorate_delete, 2);
  EXPECT_EQ(OnServer().decorations.at(0).item_id, kToilet);
}

}  // namespace
}  // namespace zv
