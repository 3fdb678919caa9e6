/*
 * Loads widgets from XML, lets simulated time pass with `Wait` or `Frames`, and compares
 * positions, alpha and text with values worked out by hand. The grid and the table are asked to
 * `Reposition` after a change, whereas tweens, animators, particles and the typewriter move on
 * with time. Several `finished` handlers are observed through the notes that `Probe` collects.
 */
#include <set>

#include "platform/render/canvas.h"
#include "platform/widgets/animator.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "platform/widgets/tween.h"
#include "platform/widgets/typewriter.h"
#include "support/bare_engine.h"

namespace zv {
namespace {

using WidgetsTest = BareEngine;

TEST_F(WidgetsTest, AGridLeavesNoCellForHiddenOrDestroyedChildren) {
  // The hidden node takes no cell, so three nodes fill two rows of two columns, 200 by 100. With
  // the origin at the top centre, cells are centred at x -50 and 50 and at y -25 and -75.
  Node& grid = Make(R"(
    <Grid pitch="100,50" columns="2" pivot="top">
      <Node name="A"/><Node active="false"/><Node name="B"/><Node name="C"/>
    </Grid>)");
  EXPECT_EQ(grid.Size(), Vec2(200, 100));
  EXPECT_EQ(grid.At("B").LocalPosition(), Vec2(50, -25));
  EXPECT_EQ(grid.At("C").LocalPosition(), Vec2(-50, -75));

  grid.At("A").Destroy();
  grid.Get<Grid>()->Reposition();
  EXPECT_EQ(grid.At("C").LocalPosition(), Vec2(50, -25));
}

TEST_F(WidgetsTest, ATableMakesRoomForAGrowingLabelAndItsBackdrop) {
  Node& table = Make(R"(
    <Table gap="10" pivot="top">
      <Node name="Line">
        <Node name="Bubble"/>
        <Label size="200,0" pivot="top" wrap="true" overflow="grow" font="40" text="短"
               backdrop="Bubble" padding="5"/>
      </Node>
      <Node name="Last" size="100"/>
    </Table>)");
  EXPECT_EQ(table.At("Last").LocalPosition().y, -125);
  // Twelve characters of size 40 wrap at a width of 200 into lines of five, five and two. The two
  // additional lines push `Last` down by 100, 50 for each.
  table.At<Label>("Line/Label").SetText("這句話有三行那麼長的字喔");
  table.Get<Table>()->Reposition();
  EXPECT_EQ(table.At("Last").LocalPosition().y, -225);
  // The centre of `Last` at 225 plus half its height makes 275; the remaining 5 are half the gap.
  EXPECT_EQ(table.Size().y, 280);
}

TEST_F(WidgetsTest, TweensFollowEachOtherAndStartAnewWhenShown) {
  Node& node = Make(R"(
    <Node>
      <TweenAlpha from="0" to="1" duration="0.5" ease="linear"/>
      <TweenAlpha from="1" to="0" delay="1" duration="0.5" finished="Deactivate"/>
      <TweenPosition to="100,0" duration="0.5" ease="linear" loop="ping-pong"/>
    </Node>)");
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(node.Alpha(), 0);
    Wait(0.25f);
    // The second tween is still in its delay and must not apply its `from` of 1 yet.
    EXPECT_EQ(node.Alpha(), 0.5f);
    Wait(0.625f);
    EXPECT_EQ(node.Alpha(), 1);
    // At 0.875 seconds the tween has gone out in 0.5 and come back for 0.375 of the next 0.5,
    // which leaves a quarter of 100.
    EXPECT_EQ(node.LocalPosition().x, 25);
    Wait(0.625f);
    EXPECT_FALSE(node.IsActive());
    node.SetActive(true);
  }
}

TEST_F(WidgetsTest, ATweensCallbackRunsAtOneEndOnly) {
  Node& node = Make(
      R"(<Node><TweenScale auto="false" from="2" to="3" duration="0.25" ease="back"/></Node>)");
  Tween& tween = *node.Get<Tween>();
  Wait(1);
  EXPECT_EQ(node.Scale().x, 1);
  int ends = 0;
  tween.OnceFinished([&] {
    ++ends;
    // A callback that stayed registered would restart the tween at the end of the second run too,
    // and `ends` would pass 1.
    tween.Restart();
  });
  tween.Restart();
  Wait(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(node.Scale().x, 3);
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(WidgetsTest, AnAnimatorPlaysFromANormalisedTimeAndCrossFades) {
  Node& node = Make(R"(
    <Animator component="Probe" finished="Hit">
      <Node name="Arm"/>
      <Keyframe state="up" target="Arm" time="0" pos="0,0" rotation="0"/>
      <Keyframe state="up" target="Arm" time="1" pos="0,100"/>
      <Keyframe state="up" target="Arm" time="2" pos="0,400" rotation="80"/>
      <Keyframe state="rest" target="Arm" pos="0,0"/>
    </Animator>)");
  Animator& animator = *node.Get<Animator>();
  const Node& arm = node.At("Arm");
  animator.Play("up", 0.75f);
  // 0.75 of the two seconds is 1.5, half way from 100 to 400. The middle keyframe gives no
  // rotation, so rotation runs from 0 to 80 over the full two seconds and stands at 60.
  EXPECT_EQ(arm.LocalPosition().y, 250);
  EXPECT_EQ(arm.Rotation(), 60);
  Wait(2);
  EXPECT_EQ(arm.LocalPosition().y, 400);
  EXPECT_EQ(Probe::TakeNotes(), "Test:Test");

  animator.CrossFade("rest", 0.5f, 0);
  Wait(0.25f);
  EXPECT_NEAR(arm.LocalPosition().y, 200, 0.01f);
  Wait(0.25f);
  EXPECT_EQ(arm.LocalPosition().y, 0);
}

TEST_F(WidgetsTest, ABurstEndsAndALoopGoesOn) {
  Make(R"(
    <Node component="Probe">
      <Particles name="Burst" sprite="star" count="5" life="0.5,0.9" finished="Hit"/>
      <Particles sprite="star" count="3" life="0.2" loop="true" finished="Hit"/>
    </Node>)");
  Frames();
  // Five quads come from the burst and three from the loop. After two seconds the burst's
  // particles, which live 0.9 at most, are gone.
  EXPECT_EQ(engine_.BuildFrame().QuadCount(), 8u);
  Wait(2);
  EXPECT_EQ(engine_.BuildFrame().QuadCount(), 3u);
  EXPECT_EQ(Probe::TakeNotes(), "Test:Burst");
}

TEST_F(WidgetsTest, ATypewriterShowsNeitherHalfACharacterNorHalfATag) {
  Node& node = Make(R"(<Label component="Probe"><Typewriter speed="16" finished="Hit"/></Label>)");
  node.Get<Typewriter>()->Type("貓[FF0000]😀");
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i, Frames()) seen.insert(node.Get<Label>()->Text());
  // The set drops repeated frames. The tag appears in one step, and no state holds part of the
  // emoji's bytes.
  EXPECT_EQ(seen, (std::set<std::string>{"", "貓", "貓[FF0000]", "貓[FF0000]😀"}));
  // The full text has been shown by now, so `Finish` must not report a second end.
  node.Get<Typewriter>()->Finish();
  EXPECT_EQ(Probe::TakeNotes(), "Test:Test");
}

}  // namespace
}  // namespace zv
