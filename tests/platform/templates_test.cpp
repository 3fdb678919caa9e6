/*
 * Builds small node trees from XML text with `Make` and checks the result or the error. The first
 * test puts faulty lines into a fixed frame and compares the reported place and reason; the others
 * follow parameters, styles, links and click handlers from the XML into live nodes. `Probe`
 * receives links and handler calls, and its notes tell which node handled a tap.
 */
#include <gmock/gmock.h>

#include "platform/templates/schema.h"
#include "platform/templates/template_error.h"
#include "platform/widgets/label.h"
#include "support/bare_engine.h"

namespace zv {

struct TitledProbe : Component {
  Label* title = nullptr;
};

// Listing `title` as a link makes it required: a node with this component and nothing linked to
// `title` is refused, as the table below expects.
ZV_COMPONENT(TitledProbe) {
  ZV_LINKS(title);
}

namespace {

using TemplatesTest = BareEngine;

TEST_F(TemplatesTest, AFaultNamesItsFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"<Lable/>", "unknown element Lable"},
      {"<Node colour='#ffffff'/>", "unknown attribute colour"},
      {"<Node component='Nobody'/>", "unknown component Nobody"},
      {"<Node style='nothing'/>", "unknown style nothing"},
      {"<Node link='nothing'/>", "unknown link nothing"},
      {"<Node component='TitledProbe'/>", "TitledProbe.title is not linked"},
      {"<Node component='TitledProbe' link='title'/>", "title needs another element"},
      {"<Node click='Hit Miss'/>", "\"Miss\" is not a handler here"},
      {"<Sprite sprite='nothing'/>", "\"nothing\" is not a sprite"},
      {"<Texture texture='../x'/>", "\"../x\" is not a texture"},
      {"<Label string='-7'/>", "\"-7\" is not a string id"},
      {"<Label color='#12345'/>", "\"#12345\" is not a colour"},
      {"<Label align='up'/>", "\"up\" is none of the choices"},
      {"<Node pos='1,2,3'/>", "\"2,3\" is not a number"},
      {"<Node depth='1.5'/>", "\"1.5\" is not a whole number"},
      {"<Node active='yes'/>", "\"yes\" is neither true nor false"},
      {"<Node pos='1' pos='2'/>", "pos is given twice"},
      {"<Node>words</Node>", "stray text"},
      {"<Node pos=1/>", "Error parsing element attribute"},
      {"<TweenAlpha><Node/></TweenAlpha>", "TweenAlpha has no children"},
      {"<Sized by='wide'/>", "\"wide\" is not a number"},
      {"<Endless/>", "a piece contains itself"},
  };
  for (const auto& [line, problem] : cases) {
    // Both pieces share the first line and the `Probe` node takes the second, so the tested line
    // is the third. For `Sized` the fault is thus reported where the piece is used, not where
    // `{by}` stands.
    const std::string xml =
        "<Piece id='Sized' by=''><Node size='{by}'/></Piece><Piece "
        "id='Endless'><Endless/></Piece>\n"
        "<Node component='Probe'>\n" +
        line + "\n</Node>";
    EXPECT_THAT([&] { Make(xml); }, testing::ThrowsMessage<TemplateError>(
                                        testing::EndsWith("/Test.xml:3: " + problem)));
  }
}

TEST_F(TemplatesTest, PiecesTakeParametersContentAndAttributesAndStylesYieldToThem) {
  // `caption` and `width` are parameters with defaults. `depth` is not one, so on `Full` it goes
  // to the piece's root node and replaces 1 with 2.
  Node& root = Make(R"(
    <Color id="test-red" value="#ff0000"/>
    <Style id="test-small" size="10" alpha="0.5" color="test-red/0.25"/>
    <Style id="test-large" size="20"/>
    <Piece id="TestCard" caption="" width="300">
      <Node size="{width},100" depth="1">
        <Label name="Caption" if="{caption}" text="{caption}!" style="test-small test-large"
               alpha="1"/>
        <Node name="Body"><Content/></Node>
      </Node>
    </Piece>
    <Node component="Probe">
      <TestCard name="Plain"/>
      <TestCard name="Full" caption="Hi" width="500" depth="2"><Node link="target"/></TestCard>
    </Node>)");
  EXPECT_EQ(root.At("Plain").Size(), Vec2(300, 100));
  // The empty default caption makes the `if` false, so no label is built.
  EXPECT_EQ(root.Find("Plain/Caption"), nullptr);
  EXPECT_EQ(root.At("Full").Size(), Vec2(500, 100));
  EXPECT_EQ(root.At("Full").Depth(), 2);
  EXPECT_EQ(root.Get<Probe>()->target, &root.At("Full/Body/Node"));

  const Label& caption = root.At<Label>("Full/Caption");
  EXPECT_EQ(caption.Text(), "Hi!");
  // The later style wins with 20, and a single number sets both axes. The colour still comes from
  // `test-small`, while the label's own alpha of 1 beats the 0.5 of that style.
  EXPECT_EQ(caption.GetNode().Size(), Vec2(20, 20));
  EXPECT_EQ(caption.GetNode().Alpha(), 1);
  EXPECT_EQ(caption.GetColor(), (Color{1, 0, 0, 0.25f}));
}

TEST_F(TemplatesTest, AClonesLinksPointIntoItAndItsHandlersAreItsOwn) {
  // The delimiter `xml` is needed because the click attribute contains a closing parenthesis
  // followed by a quote, which would end a plain raw string.
  Node& root = Make(R"xml(
    <Node component="Probe">
      <Node name="Row" component="TitledProbe" link="target">
        <Label name="Title" link="title" text="fresh"/>
        <Node name="Inner" component="Probe" size="100" click="Hit(Title)"/>
      </Node>
    </Node>)xml");
  root.At<Label>("Row/Title").SetText("used");
  Node& clone = root.At("Row").Clone(root);
  EXPECT_EQ(clone.Get<TitledProbe>()->title, &clone.At<Label>("Title"));
  // The clone starts from the template's text, not from what was set on the original at run time.
  EXPECT_EQ(clone.At<Label>("Title").Text(), "fresh");
  EXPECT_EQ(root.Get<Probe>()->target, &root.At("Row"));

  // Neither row is given a position, so both lie under the tap; the new name shows which of the
  // two handled it.
  clone.At("Inner").SetName("Cloned");
  Tap({});
  EXPECT_EQ(Probe::TakeNotes(), "Cloned:Title");
}

}  // namespace
}  // namespace zv
