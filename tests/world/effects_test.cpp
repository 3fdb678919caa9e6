/*
 * Checks how long the short-lived effects stay and when their objects are used again: emoji
 * bubbles, particles, floating pictures and damage texts. Each test shows several, waits, and
 * compares counts or addresses.
 */
#include "frame/overlay/float_pic.h"
#include "frame/overlay/ui_common.h"
#include "screens/home/main/ui_main.h"
#include "support/game_test.h"
#include "world/effects/damage_pool.h"
#include "world/effects/emoji_pool.h"
#include "world/effects/particle_manager.h"

namespace zv {
namespace {

using Effects = GameTest;

TEST_F(Effects, ABubbleIsTakenUntilItIsReleased) {
  LogIn();
  EmojiPool& pool = *UI_Main::Inst().emojiPool;
  std::vector<int> ended;
  for (const int seconds : {2, 1}) {
    pool.Show("emoji_love", {}, seconds).AddFinishEvent([&, seconds] { ended.push_back(seconds); });
  }
  // Without a time it stays until released, while the others end after 1 and 2 seconds, whatever
  // order they were shown in.
  EmojiItem& lasting = pool.Show("emoji_hungry", {});
  Wait(3);
  EXPECT_EQ(ended, (std::vector{1, 2}));
  EXPECT_EQ(Count("emojiPool/_items"), 1);

  // Clearing only hides the bubble. Its holder still has the reference, so the object must not be
  // given out again before Release.
  pool.ClearAll();
  for (int i = 0; i < 3; ++i) EXPECT_NE(&pool.Show("emoji_scary", {}), &lasting);
  lasting.Release();
  EXPECT_EQ(&pool.Show("emoji_scary", {}), &lasting);
}

TEST_F(Effects, AParticleEffectIsUsedAgainOnceItHasEnded) {
  Launch();
  ParticleManager& manager = ParticleManager::Inst();
  for (const int id : {ParticleId::kHarvest, ParticleId::kWash, ParticleId::kSwat}) {
    const Node* first = manager.LoadParticle(id);
    // The first is still playing, so a second object is needed.
    EXPECT_NE(manager.LoadParticle(id), first);
    Wait(2);
    EXPECT_EQ(manager.LoadParticle(id), first);
  }
  EXPECT_FALSE(manager.LoadParticle(ParticleId::kNone));
  EXPECT_FALSE(manager.LoadParticle(77, {}));
  EXPECT_TRUE(Logged("找不到特效!! ID: 77"));
}

TEST_F(Effects, FloatingPicturesAndTextsLastASecondEach) {
  Launch();
  for (int i = 0; i < 2; ++i) {
    UI_Common::Inst().floatPic->Show("+5", "i_035", {});
    DamagePool::Inst().ShowOne("12", {});
    Wait(0.6);
  }
  // At 1.2 seconds the first is over and the second is 0.6 old; at 1.8 both are gone.
  for (const int shown : {1, 0}) {
    EXPECT_EQ(Count("FloatPicItem"), shown);
    EXPECT_EQ(Count("DamageInst"), shown);
    Wait(0.6);
  }
}

}  // namespace
}  // namespace zv
