/*
 * Sends pointer, wheel and keyboard events through the engine and checks which nodes and widgets
 * answer them. Scenes are built from markup, where an attribute such as click="Hit" calls the
 * Probe on the root, which notes its own node's name and the sender's, as in "Test:Button".
 * TakeNotes returns the notes and clears them, so an empty result means that nothing has answered
 * since the last call.
 */
#include "platform/input/input.h"

#include <fmt/core.h>

#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "support/bare_engine.h"

namespace zv {
namespace {

using PointerTest = BareEngine;

TEST_F(PointerTest, ATapMayWanderALittleButADragOrALostFocusIsNoTap) {
  Make(R"(<Node component="Probe"><Node name="Button" size="400" click="Hit"/></Node>)");
  Press({});
  Release({20, 0});
  EXPECT_EQ(Probe::TakeNotes(), "Test:Button");

  Press({});
  Move({60, 0});
  Release({});
  Press({});
  Send(FocusChange{false});
  Release({});
  EXPECT_EQ(Probe::TakeNotes(), "");
}

TEST_F(PointerTest, TheFrontmostShownUnclippedNodeTakesTheTap) {
  Node& root = Make(R"(
    <Node component="Probe">
      <Node name="Deep" size="100" depth="1" pos="300,0" click="Hit"/>
      <Node name="Back" size="1000" click="Hit"/>
      <Panel clip="true" size="100"><Node name="Clipped" size="400" click="Hit"/></Panel>
      <Sprite sprite="white" size="1000"/>
      <Node name="Cover" size="1000" depth="2" blocks="true" active="false"/>
    </Node>)");
  // At 0 the clipped button lies in front. At 150 it would still reach, being 200 to each side,
  // but its panel ends at 50, so Back gets the tap through the sprite. At 300 the greater depth
  // puts Deep ahead of Back, although it comes earlier in the markup.
  for (const float x : {0, 150, 300}) Tap({x, 0});
  EXPECT_EQ(Probe::TakeNotes(), "Test:Clipped Test:Back Test:Deep");

  Press({});
  // The release now finds another node in front than the press did, so nobody is clicked. The next
  // tap stops at Cover, which has no handler.
  root.At("Cover").SetActive(true);
  Release({});
  Tap({});
  EXPECT_EQ(Probe::TakeNotes(), "");
  EXPECT_TRUE(Engine::GetInput().PressBeganWithin(root.At("Cover")));
}

// Groups and crowds that lie away from the pointer are passed over, until they come to it.
TEST_F(PointerTest, WhatMovesUnderThePointerTakesTheTap) {
  std::string crowd;
  for (int i = 0; i < 100; ++i) crowd += "<Node size='10' pos='900,0' click='Hit'/>";
  Node& root = Make(fmt::format(R"(
    <Node component="Probe">
      <Node name="Crowd">{}<Node name="Member" size="100" pos="2000,0" click="Hit"/></Node>
      <Node name="Group" pos="-2000,0"><Node name="Inner" size="100" click="Hit"/></Node>
    </Node>)",
                                crowd));
  for (int frame = 0; frame < 3; ++frame) Tap({});
  EXPECT_EQ(Probe::TakeNotes(), "");
  root.At("Crowd/Member").SetLocalPosition({});
  Tap({});
  Tap({});
  EXPECT_EQ(Probe::TakeNotes(), "Test:Member Test:Member");
  root.At("Group").SetLocalPosition({});
  Tap({});
  Tap({});
  EXPECT_EQ(Probe::TakeNotes(), "Test:Inner Test:Inner");
}

TEST_F(PointerTest, AHandlerMayDestroyItsScreenAtAnyStepOfATap) {
  for (const std::string event : {"hover", "press", "release", "click"}) {
    const Handle<Node> screen = &Make("<Node component='Probe'><Node size='100' " + event +
                                      "='Die Hit' unhover='Hit'/></Node>");
    Tap({});
    EXPECT_FALSE(screen) << event;
    EXPECT_EQ(Probe::TakeNotes(), "") << event;
  }
}

TEST_F(PointerTest, AQuickTapShowsFrameStepsBothItsPressAndItsRelease) {
  Input& input = Engine::GetInput();
  input.Post(PointerDown{Pixel({96, 0})});
  input.Post(PointerUp{Pixel({96, 0})});
  // Both events are waiting by now, yet the first frame shows the press alone and the second the
  // release.
  Frames();
  EXPECT_TRUE(input.PointerWentDown() && input.IsPointerHeld() && !input.PointerWentUp());
  EXPECT_FLOAT_EQ(input.PointerPosition().x, 0.1f);
  Frames();
  EXPECT_TRUE(!input.PointerWentDown() && !input.IsPointerHeld() && input.PointerWentUp());
}

TEST_F(PointerTest, ASliderFollowsThePointerAndABarDoesNot) {
  Node& root = Make(R"(
    <Node component="Probe">
      <Slider size="440,60" inset="20" changed="Hit">
        <Node name="Fill" size="20"/><Node name="Thumb"/>
      </Slider>
      <Slider name="Bar" pos="0,200" size="400,60" value="0.25" click="Hit">
        <Node name="Fill" size="20"/>
      </Slider>
    </Node>)");
  Slider& slider = root.At<Slider>("Slider");
  slider.SetValue(0.1f);
  Press({100, 0});
  // The inset leaves 440 - 2 * 20 = 400 of travel, from -200 to 200, so 100 gives (100 + 200) /
  // 400 = 0.75 and a fill of 0.75 * 400 = 300.
  EXPECT_EQ(slider.Value(), 0.75f);
  EXPECT_EQ(root.At("Slider/Fill").Size().x, 300);
  EXPECT_EQ(root.At("Slider/Thumb").LocalPosition().x, 100);
  Move({400, 300});
  Release({500, 300});
  EXPECT_EQ(slider.Value(), 1);
  Tap({100, 200});
  EXPECT_EQ(root.At<Slider>("Bar").Value(), 0.25f);
  // The slider's two notes come from the press and the move to the end; setting the value in code
  // and releasing at the same value add none.
  EXPECT_EQ(Probe::TakeNotes(), "Test:Slider Test:Slider Test:Bar");
}

// A view of 400 on 4400 of content, which is a button.
class ScrollTest : public BareEngine {
 protected:
  // Content less view: 4400 - 400. Progress goes from 0 to 1 over it, and below 0 while the
  // content is pulled beyond its start.
  static constexpr float kRange = 4000;

  void Drag(Vec2 step, int frames) {
    Press({});
    for (int i = 1; i <= frames; ++i) Move(step * static_cast<float>(i));
  }
  float Offset() const { return view_.Progress() * kRange; }

  Node& root_ = Make(R"(
    <ScrollView component="Probe" size="400">
      <Node name="Content" size="400,4400" pivot="top" click="Hit"><Node pos="0,-1000"/></Node>
    </ScrollView>)");
  ScrollView& view_ = *root_.Get<ScrollView>();
};

TEST_F(ScrollTest, AFlingCoastsUntilItIsCaughtAndARestingFingerLeavesItStill) {
  EXPECT_EQ(root_.At("Content").LocalPosition().y, 200);
  Drag({0, 40}, 5);
  EXPECT_NEAR(Offset(), 200, 0.1f);
  Wait(0.5f);
  Release({0, 200});
  Wait(1);
  EXPECT_NEAR(Offset(), 200, 0.1f);

  Drag({0, 40}, 5);
  Release({0, 200});
  Frames(5);
  const float caught = Offset();
  // Two drags of 200 make 400; what lies beyond that is coasting.
  EXPECT_GT(caught, 500);
  Press({});
  Wait(1);
  EXPECT_EQ(Offset(), caught);
  Release({});
  EXPECT_EQ(Probe::TakeNotes(), "");
}

TEST_F(ScrollTest, ItSpringsBackFromBeyondItsEndAndStandsStillWhileDisabled) {
  Drag({0, -40}, 5);
  EXPECT_LT(Offset(), -20);
  Release({0, -200});
  Wait(1);
  EXPECT_NEAR(Offset(), 0, 0.5f);

  view_.SetEnabled(false);
  Drag({0, 40}, 5);
  Send(WheelTurn{Pixel({}), -1});
  view_.SetEnabled(true);
  Wait(1);
  EXPECT_NEAR(Offset(), 0, 0.5f);
}

TEST_F(ScrollTest, TheWheelAndCentringGlideAndStopAtTheEnds) {
  Send(WheelTurn{Pixel({}), -100});
  Wait(1);
  EXPECT_EQ(view_.Progress(), 1);
  view_.CenterOn(root_.At("Content/Node"));
  Wait(1);
  // The node sits 1000 below the content's top and the middle of the view 200 below its own, so
  // the view comes to rest at an offset of 800.
  EXPECT_NEAR(root_.At("Content/Node").WorldPosition().y, 0, 1e-4f);
  view_.ResetPosition();
  EXPECT_EQ(view_.Progress(), 0);
}

TEST_F(ScrollTest, ARoomStartsInTheMiddleAndNeverShowsWhatLiesBeyondIt) {
  Node& room =
      Make(R"(<ScrollView axis="x" start="0.5" size="400"><Node size="600,400"/></ScrollView>)");
  EXPECT_EQ(room.At("Node").LocalPosition().x, 0);
  Drag({-40, 0}, 5);
  // 600 of content in a view of 400 leaves 100 on each side, so a drag of 200 stops at -100.
  EXPECT_EQ(room.At("Node").LocalPosition().x, -100);
}

class InputFieldTest : public BareEngine {
 protected:
  void Keys(std::initializer_list<Key> keys) {
    for (const Key key : keys) Send(KeyPress{key});
  }
  const std::string& Shown() const { return root_.At<Label>("Text").Text(); }

  Node& root_ = Make(R"(
    <InputField component="Probe" size="600,100" limit="6" submit="Hit">
      <Label name="Text" size="600,100" align="left"><Node name="Caret"/></Label>
      <Node name="Placeholder"/>
    </InputField>)");
  InputField& field_ = *root_.Get<InputField>();
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaretOnceTapped) {
  Send(TextTyped{"lost"});
  EXPECT_TRUE(root_.At("Placeholder").IsActive());
  Tap({});
  Send(TextTyped{"a貓\n😀b"});
  EXPECT_FALSE(root_.At("Placeholder").IsActive());
  const float end = root_.At("Text/Caret").LocalPosition().x;
  // The text is a貓😀b with the caret at its end. Left and Backspace take the emoji, Backspace at
  // the start does nothing, and Right and Delete take 貓, which leaves the caret between a and b.
  Keys({Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Right, Key::Delete});
  Send(TextTyped{"ね"});
  EXPECT_EQ(field_.Value(), "aねb");
  EXPECT_LT(root_.At("Text/Caret").LocalPosition().x, end);
  Keys({Key::End, Key::Delete, Key::Enter, Key::Back});
  EXPECT_EQ(Probe::TakeNotes(), "Test:Test");
  EXPECT_TRUE(Engine::GetInput().KeyWentDown(Key::Back));
}

TEST_F(InputFieldTest, TheLimitCountsUtf16UnitsAndTheMaskCharacters) {
  field_.Focus();
  Send(TextTyped{"abc😀😀"});
  // abc takes 3 units and an emoji 2, so the first makes 5 of 6 and the second would make 7. The
  // mask counts characters instead, hence four dots below.
  EXPECT_EQ(field_.Value(), "abc😀");
  field_.SetMasked(true);
  EXPECT_EQ(Shown(), "●●●●");
  // The limit holds for typing, not for SetValue: all 8 units stay, but no more can be typed.
  field_.SetValue("too long");
  Send(TextTyped{"er"});
  EXPECT_EQ(field_.Value(), "too long");
}

TEST_F(InputFieldTest, ACompositionIsShownButCountsOnlyOnceConfirmed) {
  field_.Focus();
  Send(TextTyped{"a"});
  Send(TextComposed{"ねこ"});
  // While a composition is open these keys neither delete the a nor submit; the text typed next
  // replaces the composition.
  Keys({Key::Backspace, Key::Enter});
  EXPECT_EQ(Shown(), "aねこ");
  EXPECT_EQ(field_.Value(), "a");
  EXPECT_EQ(Probe::TakeNotes(), "");
  Send(TextTyped{"猫"});
  EXPECT_EQ(Shown(), "a猫");

  Send(TextComposed{"い"});
  root_.SetActive(false);
  EXPECT_FALSE(field_.IsFocused());
  EXPECT_EQ(Shown(), "a猫");
}

}  // namespace
}  // namespace zv
