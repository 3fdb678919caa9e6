/*
 * Checks how the client's records take in what the server sends, which limits and texts they
 * derive from it, and when they send something back. Most tests hand wire objects straight to
 * Game() or NubiManager and read the records at once; only the first goes through a login. Where a
 * request is involved, Settle() or Wait() must run before the result is checked, since the records
 * change with the answer and not with the call.
 */
#include "data/rows/ids.h"
#include "frame/format.h"
#include "world/records/achive_unit.h"
#include "world/records/decorate_unit.h"
#include "world/records/home_limits.h"
#include "world/records/item_unit.h"
#include "world/records/nubi_manager.h"
#include "world/records/player.h"
#include "world/records/rating.h"
#include "world/records/sub_home_unit.h"
#include "world/records_fixture.h"

namespace zv {
namespace {

using testing::ElementsAre;

// In milliseconds, the unit of age_tick.
constexpr std::int64_t kHour = 3'600'000;
constexpr RequestKind kMoveCreature{server::Cmd::kGacha, 15};
constexpr RequestKind kUploadPositions{server::Cmd::kMain, 25};

class Records : public RecordsFixture {
 protected:
  // Goes through ReplaceSubHomes() as a server's answer would, so parsing and replacing are tested
  // together.
  static void ListSubHomes(WireArray sub_homes) {
    Game().ReplaceSubHomes(WireObject().PutArray("sub_homes", std::move(sub_homes)));
  }
  static std::vector<int> SortedSubHomeIds() {
    std::vector<int> ids;
    for (const auto& sub_home : Game().GetSortedSubHome()) ids.push_back(sub_home->id);
    return ids;
  }
};

TEST_F(Records, ALoginFillsThemAndThePositionsFollow) {
  // Made on the server before the restart, so the login has to bring it; its species 1002 must
  // then be in the local record.
  const int udid = server_.GiveCreature(uid(), 1002);
  Restart();
  EXPECT_EQ(GameMain::player().GetName(), kPlayerName);
  EXPECT_EQ(GameMain::saveData().home_lv, 1);
  EXPECT_TRUE(Game()._nubiRecordLocal.Contains(1002));
  // The upload is not part of the login itself but follows within the next three seconds.
  EXPECT_EQ(RequestCount(kUploadPositions), 0);
  Wait(3);
  EXPECT_THAT(LastRequest(kUploadPositions).GetIntArray("nubids"), ElementsAre(udid));

  // A name equal to the player's own uid counts as no name, and a standard text takes its place.
  GameMain::player().player_name = std::to_string(uid());
  EXPECT_EQ(GameMain::player().GetName(), Text(109));
}

TEST_F(Records, ACreatureIsUpdatedInPlaceAndWhollyOrNotAtAll) {
  // The pointer is kept to show that a later AddNubi() with the same udid changes this very
  // object. box_id and point_id are set locally and must survive such an update.
  const auto creature = NubiManager::AddNubi(WireCreature(7));
  creature->PutInBox(901);
  creature->point_id = 3;
  EXPECT_EQ(NubiManager::AddNubi(WireCreature(7).PutInt("feed", 2)), creature);
  EXPECT_EQ(creature->feed, 2);
  EXPECT_EQ(creature->box_id, 901);
  EXPECT_EQ(creature->point_id, 3);

  // A text where a number belongs makes the whole record fail: creature 7 keeps its feed of 2, and
  // creature 8 is not added.
  EXPECT_THROW(NubiManager::AddNubi(WireCreature(7).PutText("y", "?")), WireError);
  EXPECT_THROW(NubiManager::AddNubi(WireCreature(8).PutText("y", "?")), WireError);
  EXPECT_EQ(creature->feed, 2);
  EXPECT_EQ(NubiManager::NubiAmount(), 1);

  // Deleting goes by udid, so a unit that matches no record changes nothing.
  NubiManager::DeleteNubi(NubiUnit(WireCreature(9)));
  EXPECT_EQ(NubiManager::NubiAmount(), 1);
  NubiManager::DeleteNubi(*creature);
  EXPECT_EQ(NubiManager::GetNubi(7), nullptr);
}

TEST_F(Records, ACreatureIsFoundByItsIdWhateverWasFoundBefore) {
  const auto found = [](int udid) {
    const auto creature = NubiManager::GetNubi(udid);
    return creature ? creature->udid : 0;
  };
  for (const int udid : {1, 2, 3, 4}) NubiManager::AddNubi(WireCreature(udid));
  // The lookup remembers where it last was, so the order matters: 3 to 4 goes forward, 4 to 1
  // wraps around, 1 to 1 stays, and 2 to 4 skips one.
  for (const int udid : {3, 4, 1, 1, 2, 4}) EXPECT_EQ(found(udid), udid);
  NubiManager::DeleteNubi(*NubiManager::GetNubi(4));  // The next search would begin past the end.
  for (const int udid : {1, 3, 2, 1}) EXPECT_EQ(found(udid), udid);
  NubiManager::DeleteNubi(*NubiManager::GetNubi(1));  // And now on another than it would have.
  for (const int udid : {3, 2}) EXPECT_EQ(found(udid), udid);
  EXPECT_EQ(found(4), 0);
  EXPECT_EQ(found(1), 0);
  EXPECT_EQ(NubiManager::NubiAmount(), 2);
}

TEST_F(Records, ACreaturesNeedsChangeAtTheirLimits) {
  const auto with = [](const char* key, int value) {
    return NubiUnit(WireCreature(1).PutInt(key, value));
  };
  // Hunger ends at exactly 5 and flies leave at exactly 100. Cleanliness counts in thousandths, so
  // 999 reads 99.90% and is not yet full. A feed_max of 0 must give 0 instead of a division by
  // zero.
  EXPECT_TRUE(with("feed", 4).IsHungry());
  EXPECT_FALSE(with("feed", 5).IsHungry());
  EXPECT_FALSE(with("feed", 19).IsFeedFull());
  EXPECT_EQ(with("feed_max", 30).GetHungry(), 66);
  EXPECT_EQ(with("feed_max", 0).GetHungry(), 0);
  EXPECT_TRUE(with("cur_clean", 99).HasFlies());
  EXPECT_FALSE(with("cur_clean", 100).HasFlies());
  EXPECT_FALSE(with("cur_clean", 999).IsFullyClean());
  EXPECT_EQ(with("cur_clean", 999).CleanText(), "99.90%");
}

TEST_F(Records, ACreatureGrowsByTheHourAndEarnsTitlesByTheDay) {
  NubiUnit creature(WireCreature(1));
  // One millisecond short of 48 hours, so that an hour rounded up would show.
  creature.age_tick = 48 * kHour - 1;
  EXPECT_NEAR(creature.SizeByAge(), 0.7958, 0.0001);
  creature.age_tick = 500 * kHour;
  creature.data_id = 1021;
  EXPECT_FLOAT_EQ(creature.SizeByAge(), 1.5f);

  // The pairs sit at both ends of a title's span: 187 holds for days 3 and 4, 188 from 5 through
  // 15, and 189 begins at 16.
  for (const auto& [days, title] : std::vector<std::pair<int, int>>{
           {1, 185}, {2, 186}, {3, 187}, {4, 187}, {5, 188}, {15, 188}, {16, 189}}) {
    // The last millisecond before the next day begins. For 1 day that is 48 hours less 1 ms, which
    // rounding would turn into 2.
    creature.age_tick = (days + 1) * 24 * kHour - 1;
    EXPECT_EQ(creature.AgeText(), Text(114, {{"%a", days}}) + "(" + Text(title) + ")");
  }
}

TEST_F(Records, TheBagHoldsTotalsButNoCurrencies) {
  const auto apples = Game().AddItem(WireStack(101, 9));
  // The amount sent is the new total: 9 and then 3 leaves 3, not 12. The pointer from the first
  // call sees the change.
  Game().AddItem(WireStack(101, 3));
  EXPECT_EQ(apples->amount, 3);

  GameMain::player().crystal = 40;
  // The returned stack holds the 5, but it neither enters the bag nor touches the player's 40,
  // which is where the amount of a currency is read from.
  EXPECT_EQ(Game().AddItem(WireStack(ItemId::kCrystal, 5))->amount, 5);
  EXPECT_THAT(Game().GetItems(), ElementsAre(apples));
  EXPECT_EQ(Game().FindItemAmountByID(ItemId::kCrystal), 40);

  Game().AddItem(WireStack(102, 0));
  const auto cakes = Game().AddItem(WireStack(103, 1));
  // 102 is an empty stack and 111 was not added, so reading the quick items drops both from
  // _quicks as well. The order is that of _quicks, not of the bag.
  Game()._quicks = {103, 102, 111, 101};
  EXPECT_THAT(Game().GetQuickItems(), ElementsAre(cakes, apples));
  EXPECT_THAT(Game()._quicks, ElementsAre(103, 101));
}

TEST_F(Records, NewSubHomesAreNumberedAfterAllThatEverWere) {
  // Homes 3 and 2 have no number yet. The highest one known is the 5 of home 99, which counts
  // though that home is not in the list, so 3 gets 6 and 2 comes after it. Homes 4 and 1 share a 3
  // and stay in the order of the list.
  Game().GetSubHomeSortData(1).value = 3;
  Game().GetSubHomeSortData(4).value = 3;
  Game().GetSubHomeSortData(99).value = 5;
  ListSubHomes({WireSubHome(3), WireSubHome(4), WireSubHome(2), WireSubHome(1)});
  EXPECT_THAT(SortedSubHomeIds(), ElementsAre(4, 1, 3, 2));
  EXPECT_EQ(Game().SubHomeSortValue(3), 6);
}

TEST_F(Records, ANewSubHomeListKeepsKnownRecordsAndABrokenOneChangesNothing) {
  ListSubHomes({WireSubHome(1), WireSubHome(2)});
  const auto held = Game().GetSubHome(2);
  // The first entry is valid and only the second is broken, so this fails if entries are applied
  // while the list is still being read.
  EXPECT_THROW(ListSubHomes({WireSubHome(2, "Attic"), WireObject()}), WireError);
  EXPECT_EQ(held->GetName(), Text(315));
  EXPECT_TRUE(Game().HasSubHome(1));

  // Home 1 is missing from this list and goes, while home 2 keeps its object and takes the new
  // name.
  ListSubHomes({WireSubHome(2, "Attic")});
  EXPECT_THAT(Game()._subHomes, ElementsAre(held));
  EXPECT_EQ(held->GetName(), "Attic");
  EXPECT_EQ(held->GetTexturePath(), "Texture/bg1");
  EXPECT_EQ(SubHomeUnit::MainHome().GetBackgroundSprite(), "bg0");
}

TEST_F(Records, BedsToiletsAndTokensOfAllHomesRaiseTheLimits) {
  GameMain::player().lv = 2;
  Game().AddDecorate(WireDecoration(1, 501));
  Game().AddDecorate(WireDecoration(2, 502, 7));
  // Eleven of them add 1000 to the dropping limit, which eleven equal shares cannot make, so a cap
  // applies. The 150 space tokens are likewise cut to 100. The space taken is 2 + 3 + 11 * 2 = 27,
  // with the 502 in home 7 included.
  for (int id = 10; id < 21; ++id) Game().AddDecorate(WireDecoration(id, 512));
  Game().AddItem(WireStack(ItemId::kSpaceBonus, 150));
  EXPECT_EQ(CreatureCapacity().Total(), 6 + 2 + 5);
  EXPECT_EQ(DroppingLimit().Total(), 65 + 1000);
  EXPECT_EQ(DecorationSpace().Total(), 13 + 100);
  EXPECT_EQ(Game().GetDecorateCapcity(), 2 + 3 + 11 * 2);

  GameMain::player().lv = 5000;
  EXPECT_EQ(GameMain::player().GetLevelData().ParmA, 1);
}

TEST_F(Records, AnAchievementIsMetAtItsTarget) {
  EffectData row;
  // With 8 in ParmA the player's level is compared with ParmB, and reaching the target is enough:
  // 9 fails, 10 passes. The counter is optional and receives the level.
  row.ParmA = 8;
  row.ParmB = 10;
  MyInt counter;
  GameMain::player().lv = 9;
  EXPECT_FALSE(GameMain::achiveUnit().CheckAchiveCompelete(row));
  GameMain::player().lv = 10;
  EXPECT_TRUE(GameMain::achiveUnit().CheckAchiveCompelete(row, &counter));

  // This condition is not met even with a target of 0, and it leaves the counter at the 10 from
  // the call before.
  row.ParmA = 9;
  row.ParmB = 0;
  EXPECT_FALSE(GameMain::achiveUnit().CheckAchiveCompelete(row, &counter));
  EXPECT_EQ(counter.value, 10);
}

TEST(Rating, GivesWholeStarsUpToSeven) {
  // A star is a seventh of 1000, about 142.86, and only whole ones count: 142 gives 0, 143 gives
  // 1, and 999 gives 6. Rates below 0 or above 1000 are held to 0 and 7 stars.
  for (const auto& [rate, stars] : std::vector<std::pair<int, int>>{
           {-500, 0}, {142, 0}, {143, 1}, {500, 3}, {999, 6}, {1000, 7}, {5000, 7}}) {
    EXPECT_EQ(RatingStars(rate), stars) << rate;
  }
}

TEST_F(Records, AnAutomaticMoveTakesEffectOnlyWhenTheServerAgrees) {
  const int room = server_.GiveSubHome(uid());
  // The creature and the bed must exist on the server as well as in the records, or the server
  // could not agree to move them.
  const auto creature = NubiManager::AddNubi(WireCreature(server_.GiveCreature(uid())));
  const auto bed = Game().AddDecorate(WireDecoration(server_.GiveDecoration(uid(), 501), 501));
  const auto move_both = [&](int home) {
    creature->AutoAddToSubHome(home);
    bed->AutoAddToSubHome(home);
    Settle();
    return std::vector{creature->pocket_index, bed->pocket_index};
  };

  // The server knows no home room + 1 and refuses. Both stay at 0, and the failure goes to the log
  // without a hint for the player.
  EXPECT_THAT(move_both(room + 1), ElementsAre(0, 0));
  EXPECT_TRUE(Logged("[Error]AutoPutNubiInSubHome:"));
  EXPECT_EQ(TakeHint(), "");
  EXPECT_THAT(move_both(room), ElementsAre(room, room));

  // A move to the home they are already in, or to 0, sends no request of this group.
  server_.ForgetRequests();
  move_both(room);
  move_both(0);
  EXPECT_TRUE(server_.Requests({server::Cmd::kGacha}).empty());

  // Sold while the answer is on its way.
  creature->AutoAddToSubHome(server_.GiveSubHome(uid()));
  // The local pointer keeps the object alive, but the answer must not bring the creature back into
  // the list.
  NubiManager::DeleteNubi(*creature);
  Settle();
  EXPECT_EQ(server_.Requests(kMoveCreature).size(), 1u);
  EXPECT_EQ(NubiManager::NubiAmount(), 0);
}

TEST_F(Records, PositionsAreUploadedOnceThereAreAnyAndOnlyOnce) {
  // With no creatures yet, this call sends nothing and must not use up the one upload.
  NubiManager::UploadAllNubisPosition();
  NubiManager::AddNubi(WireCreature(8));
  NubiManager::AddNubi(WireCreature(5));
  // Coordinates are cut towards zero, so -3.7 becomes -3 and not -4. Creature 8 has no saved point
  // and is sent as 0, 0.
  Game().GetNubiSavePoint(5).SetPos({12.9f, -3.7f});
  NubiManager::UploadAllNubisPosition();
  NubiManager::UploadAllNubisPosition();
  Settle();

  const auto uploads = server_.Requests(kUploadPositions);
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_THAT(uploads[0].GetIntArray("nubids"), ElementsAre(8, 5));
  EXPECT_THAT(uploads[0].GetIntArray("x"), ElementsAre(0, 12));
  EXPECT_THAT(uploads[0].GetIntArray("y"), ElementsAre(0, -3));
}

}  // namespace
}  // namespace zv
