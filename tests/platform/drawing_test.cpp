/*
 * Builds small scenes from markup in a bare engine and checks what reaches the renderer. Where
 * colour or order matters, a frame is drawn and pixels are read. Where only visibility or cost
 * matters, the quads and draw calls of a built frame are counted. Many scenes exist to test the
 * shortcuts that skip nodes out of sight: a frame is built first so that the shortcut can take
 * hold, then something changes and must show in the next frame. The last test puts many widgets in
 * one scene and checks that repeated frames stop allocating.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "platform/render/canvas.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/typewriter.h"
#include "support/allocations.h"
#include "support/bare_engine.h"

namespace zv {
namespace {

class DrawingTest : public BareEngine {
 protected:
  Image Picture() {
    engine_.DrawFrame();
    return renderer_.Snapshot();
  }

  // As "rrggbb". The picture is half the size of the design space.
  static std::string ColorAt(const Image& image, int x, int y) {
    // Design coordinates start at the centre with y upwards, while the rows of the picture run
    // downwards. A point at 140, 0 is thus read 70 pixels right of the middle, and a positive y is
    // subtracted.
    const std::uint8_t* pixel = image.At(image.width / 2 + x / 2, image.height / 2 - y / 2);
    return fmt::format("{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
  }
};

TEST_F(DrawingTest, DepthClipAndRadialFillDecideWhatIsSeen) {
  Make(R"(
    <Node>
      <Sprite sprite="white" size="100" depth="1" color="#ff0000"/>
      <Sprite sprite="white" size="1000" color="#000000"/>
      <Panel clip="true" size="300"><Sprite sprite="white" size="600" color="#00ff00"/></Panel>
      <Sprite sprite="white" pos="0,350" size="200" fill="0.375" color="#0000ff"/>
    </Node>)");
  const Image image = Picture();
  // Red is listed first but has depth 1, so it covers the later black and green.
  EXPECT_EQ(ColorAt(image, 0, 0), "ff0000");
  // The panel is 300 wide and clips its 600 wide child at 150 on each side, so 140 is green and
  // 160 shows the black behind.
  EXPECT_EQ(ColorAt(image, 140, 0), "00ff00");
  EXPECT_EQ(ColorAt(image, 160, 0), "000000");
  // A fill of 0.375 is 135 degrees, clockwise from the top. Seen from the centre at 0, 350, the
  // three points lie at about 108, 162 and 315 degrees, so the first alone is blue.
  EXPECT_EQ(ColorAt(image, 60, 330), "0000ff");
  EXPECT_EQ(ColorAt(image, 20, 290), "000000");
  EXPECT_EQ(ColorAt(image, -40, 390), "000000");
}

TEST_F(DrawingTest, RowsOutOfSightCostNoQuadsAndABatchingPanelOneCallATexture) {
  for (const auto& [batch, calls] : {std::pair{"false", 8u}, {"true", 2u}}) {
    std::string rows;
    for (int i = 0; i < 100; ++i)
      rows += "<Sprite sprite='star' size='90'><Label size='90' text='x'/></Sprite>";
    Node& list = Make(fmt::format(
        "<ScrollView size='400' batch='{}'><Grid pitch='100' columns='1'>{}</Grid></ScrollView>",
        batch, rows));
    // At a pitch of 100, a view 400 high shows four of the hundred rows. Each has one quad for the
    // sprite and one for its letter, which makes 8. Drawn in order they alternate between two
    // textures and take 8 calls; the batching panel groups them by texture into 2.
    EXPECT_EQ(engine_.BuildFrame().QuadCount(), 8u);
    EXPECT_EQ(engine_.BuildFrame().DrawCalls(), calls);
    list.Destroy();
  }
}

TEST_F(DrawingTest, WhatOnlyReachesIntoViewIsDrawn) {
  // Each position looks out of view until pivot, size, rotation, scale or parent is counted in.
  // The first sprite runs from -900 to -500. The second has its left edge three widths right of
  // -900 and so ends at -500 too. The third is 400 long once scaled and, turned on its side,
  // reaches from 900 to 500. The last is a child whose offset brings it back to the centre from a
  // parent far outside.
  for (const char* xml :
       {"<Sprite sprite='white' pos='-900,0' size='400,10' pivot='left'/>",
        "<Sprite sprite='white' pos='-900,0' size='100,10' pivot='-3,0'/>",
        "<Sprite sprite='white' pos='900,0' size='10,200' pivot='bottom' rotation='90' scale='2'/>",
        "<Node scale='4,1' rotation='90'><Sprite sprite='white' pos='300,0' size='130,4'/></Node>",
        ("<Sprite sprite='white' pos='2000,0' size='9'><Sprite sprite='white' "
         "pos='-2000,0'/></Sprite>")}) {
    Node& node = Make(xml);
    EXPECT_GT(engine_.BuildFrame().QuadCount(), 0u) << xml;
    node.Destroy();
  }
}

// A group out of sight is passed over whole until any change below it brings a part into view; a
// crowd is too large to keep track of, and its members are looked at one by one.
TEST_F(DrawingTest, WhatIsOutOfSightComesBackWithWhateverChangesBelowIt) {
  // The group stands at x 2000, so a child at -2000 lands in the centre. Growing Near to 4200, or
  // scaling its 10 by 420, makes it reach 2100 to the left, to -100. Long stands upright around x
  // 1000 and, laid flat, runs from 200 to 1800. SetParent keeps the local position, which is what
  // brings Elsewhere from -2000 to the centre.
  const std::pair<std::string_view, std::function<void(Node&)>> changes[] = {
      {"the group moves", [](Node& group) { group.SetLocalPosition({}); }},
      {"a child moves",
       [](Node& group) {
         group.At("Near").SetLocalPosition({-2000, 0});
       }},
      {"a child grows",
       [](Node& group) {
         group.At("Near").SetSize({4200, 10});
       }},
      {"a child turns", [](Node& group) { group.At("Long").SetRotation(0); }},
      {"a child scales", [](Node& group) { group.At("Near").SetScale(420); }},
      {"a child below a child moves",
       [](Node& group) {
         group.At("Inner/Deep").SetLocalPosition({-2000, 0});
       }},
      {"a hidden child is shown", [](Node& group) { group.At("Far").SetActive(true); }},
      {"a child comes from elsewhere",
       [](Node& group) { group.Parent()->At("Elsewhere").SetParent(group); }},
  };
  // Runs the same changes with a group small enough to be passed over whole and with one too large
  // for that.
  for (const int crowd : {0, 40}) {
    std::string others;
    for (int i = 0; i < crowd; ++i) others += "<Sprite sprite='white' pos='900,0' size='10'/>";
    for (const auto& [change, make] : changes) {
      Node& scene = Make(fmt::format(R"(
        <Node>
          <Node name="Group" pos="2000,0">
            <Sprite name="Near" sprite="white" size="10"/>
            <Sprite name="Long" sprite="white" pos="-1000,0" size="1600,10" rotation="90"/>
            <Node name="Inner"><Sprite name="Deep" sprite="white" size="10"/></Node>
            <Sprite name="Far" sprite="white" pos="-2000,0" size="10" active="false"/>
            {}
          </Node>
          <Sprite name="Elsewhere" sprite="white" pos="-2000,0" size="10"/>
        </Node>)",
                                     others));
      // Besides checking the start, this frame lets the engine find the group out of sight, so the
      // change has something remembered to undo.
      EXPECT_EQ(engine_.BuildFrame().QuadCount(), 0u) << change << " among " << crowd;
      make(scene.At("Group"));
      EXPECT_GT(engine_.BuildFrame().QuadCount(), 0u) << change << " among " << crowd;
      scene.Destroy();
      Frames();
    }
  }
}

// A crowd of pictures that keeps still is looked up by place, until any of them moves or changes.
TEST_F(DrawingTest, AStillCrowdShowsWhateverChangesAmongIt) {
  // Here the crowd stands at the origin and its members are out of view by their own positions.
  // Far, at 2000, reaches -100 when 4200 wide and -500 when its 10 is scaled by 500. Elsewhere has
  // a local position of zero, so leaving Away for the crowd moves it from 3000 to the centre.
  const std::pair<std::string_view, std::function<void(Node&)>> changes[] = {
      {"one moves", [](Node& crowd) { crowd.At("Far").SetLocalPosition({}); }},
      {"one grows",
       [](Node& crowd) {
         crowd.At("Far").SetSize({4200, 10});
       }},
      {"one turns", [](Node& crowd) { crowd.At("Long").SetRotation(0); }},
      {"one scales", [](Node& crowd) { crowd.At("Far").SetScale(500); }},
      {"one is shown", [](Node& crowd) { crowd.At("Hidden").SetActive(true); }},
      {"one comes from elsewhere",
       [](Node& crowd) { crowd.Parent()->At("Away/Elsewhere").SetParent(crowd); }},
  };
  std::string others;
  for (int i = 0; i < 100; ++i) others += "<Sprite sprite='white' pos='900,0' size='10'/>";
  for (const auto& [change, make] : changes) {
    Node& scene = Make(fmt::format(R"(
      <Node>
        <Node name="Crowd">
          {}
          <Sprite name="Far" sprite="white" pos="2000,0" size="10"/>
          <Sprite name="Long" sprite="white" pos="1000,0" size="1600,10" rotation="90"/>
          <Sprite name="Hidden" sprite="white" size="10" active="false"/>
        </Node>
        <Node name="Away" pos="3000,0"><Sprite name="Elsewhere" sprite="white" size="10"/></Node>
      </Node>)",
                                   others));
    // Several frames without a change, so that the crowd counts as still before it is disturbed.
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_EQ(engine_.BuildFrame().QuadCount(), 0u) << change;
    }
    make(scene.At("Crowd"));
    // The change must show in the very next frame and remain when the crowd has come to rest
    // again.
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_GT(engine_.BuildFrame().QuadCount(), 0u) << change << " in frame " << frame;
    }
    scene.Destroy();
    Frames();
  }
}

TEST_F(DrawingTest, AStillCrowdIsDrawnInTheOrderOfItsDepths) {
  std::string others;
  for (int i = 0; i < 100; ++i) others += "<Sprite sprite='white' pos='900,0' size='10'/>";
  Node& crowd = Make(fmt::format(R"(
    <Node>
      {}
      <Sprite name="Red" sprite="white" size="100" color="#ff0000"/>
      <Sprite name="Blue" sprite="white" size="100" color="#0000ff"/>
      <Sprite sprite="white" pos="900,0" size="10"/>
    </Node>)",
                                 others));
  // At equal depth the later sibling lies on top, so Blue hides Red until Red is given depth 1.
  // Looking sprites up by place must not disturb that order, in the first frame or in later ones.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(ColorAt(Picture(), 0, 0), "0000ff");
  crowd.At("Red").SetDepth(1);
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(ColorAt(Picture(), 0, 0), "ff0000");
}

TEST_F(DrawingTest, AnUnknownSpriteOrARemovedOneDrawsNothing) {
  Node& node = Make(R"(<Sprite sprite="star"><Sprite sprite="star"/></Sprite>)");
  // The inner sprite has no name in the markup, so its tag serves as its path.
  node.At<Sprite>("Sprite").SetSprite("nothing");
  // Removes the outer picture but keeps its node, so the child is still visited and must draw
  // nothing on its own account.
  node.Get<Sprite>()->DestroyComponent();
  EXPECT_EQ(engine_.BuildFrame().QuadCount(), 0u);
}

// The scene of the test below, which depends on several details here: the button at -260, 490
// activates Burst, the input field takes focus by itself, and the slider's value and colours are
// checked by pixel. Looping tweens, keyframes and particles keep the scene changing while memory
// is measured.
constexpr std::string_view kEveryWidget = R"xml(
  <Style id="test-text" color="#5b3a29" font="44"/>
  <Node>
    <Texture texture="Texture/title" size="1080,1920"/>
    <Sprite sprite="window" size="980,1760"/>
    <Label pos="0,780" size="800,90" font="64" outline="6" outlineColor="#5b3a29"
           text="努比 [FFC24B]ヌビ[-] Nubi 🐣"/>
    <Label style="test-text" pos="0,650" size="820,130" wrap="true" align="left"
           text="今天也要好好照顧努比喔。今日もヌビのお世話をしましょう！"/>
    <Sprite sprite="button_green" pos="-260,490" size="320,120" click="Activate(Burst)" dims="true">
      <Label size="260,80" text="はじめる"/>
    </Sprite>
    <Sprite sprite="disc_orange" pos="20,490" size="130" fill="0.65"/>
    <Sprite sprite="star" pos="190,490" size="110"><TweenRotation to="360" duration="4" loop="repeat"/></Sprite>
    <Animator pos="340,490" play="hop">
      <Sprite name="Heart" sprite="heart" size="100" color="#ef6461"/>
      <Keyframe state="hop" target="Heart" pos="0,0"/>
      <Keyframe state="hop" target="Heart" time="9" pos="0,200"/>
    </Animator>
    <Slider pos="0,340" size="800,70" inset="30" value="0.6">
      <Sprite sprite="pill" size="740,40" color="#ead9bd"/>
      <Sprite name="Fill" sprite="pill" size="40" color="#5fb56b"/>
      <Sprite name="Thumb" sprite="disc_gold" size="76"/>
    </Slider>
    <InputField pos="0,200" size="800,110" autofocus="true">
      <Sprite sprite="field" size="800,110"/>
      <Label name="Text" style="test-text" size="720,80" align="left">
        <Sprite name="Caret" sprite="white" stretch="true" size="4,52" color="#ef6461"/>
      </Label>
      <Label name="Placeholder" style="test-text" text="名字"/>
    </InputField>
    <ScrollView pos="0,-90" size="820,400" start="0.3">
      <Grid pitch="410,160" columns="2">
        <Sprite sprite="tile_mint" size="390,140"><Label style="test-text" text="一"/></Sprite>
        <Sprite sprite="tile_gold" size="390,140"><Label style="test-text" text="二"/></Sprite>
        <Sprite sprite="tile_sand" size="390,140"><Label style="test-text" text="さん"/></Sprite>
        <Sprite sprite="tile_white" size="390,140"><Label style="test-text" text="よん"/></Sprite>
        <Sprite sprite="tile_orange" size="390,140"><Label style="test-text" text="Five"/></Sprite>
      </Grid>
    </ScrollView>
    <Table pos="0,-330" pivot="top" gap="20">
      <Node>
        <Sprite name="Bubble" sprite="tile_mint" size="1"/>
        <Label style="test-text" size="600,0" wrap="true" overflow="grow" align="left" backdrop="Bubble"
               padding="30,24" text="簡體與繁體，ひらがなとカタカナ，and a few words to wrap."/>
      </Node>
      <Label name="Typed" style="test-text" size="800,60" align="left"><Typewriter/></Label>
    </Table>
    <Particles pos="0,-760" sprite="sparkle" loop="true" count="20" area="700,40" speed="20,60"
               colors="#ff9d5c #6cb8e6"/>
    <Particles name="Burst" pos="-260,490" sprite="star" active="false"/>
  </Node>)xml";

// Set ZV_TEST_PICTURE to a file name to look at it.
TEST_F(DrawingTest, EveryWidgetDrawsAndThenNeedsNoMoreMemory) {
  Node& root = Make(kEveryWidget);
  root.At<Typewriter>("Table/Typed").Type("一文字ずつ、一個字一個字地出現。");
  // Goes to the input field without a tap because of its autofocus. The composed text that follows
  // is input not yet confirmed.
  Send(TextTyped{"小貓"});
  Send(TextComposed{"ねこ"});
  Tap({-260, 490});
  Wait(0.4f);
  const Image image = Picture();
  if (const char* file = std::getenv("ZV_TEST_PICTURE")) image.SavePng(file);
  // The inset of 30 leaves the slider a run from -370 to 370, so 0.6 puts the end of the fill at
  // 74. A point at -200 is therefore filled, and one at 300 shows the bare track.
  EXPECT_EQ(ColorAt(image, -200, 340), "5fb56b");
  EXPECT_EQ(ColorAt(image, 300, 340), "ead9bd");

  const auto idle = [this] {
    for (int i = 0; i < 200; ++i, Frames()) engine_.BuildFrame();
  };
  // The first round lets buffers and caches grow to the size they need. The second repeats the
  // same work, so a single allocation in it means that some frame still asks for memory.
  idle();
  const std::size_t before = AllocationCount();
  idle();
  EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace zv
