/*
 * Checks how creature sprites are put together from figures, palettes, poses and parts. A small
 * default set of sources stands in a temporary folder, and each test replaces or adds only the
 * files it is about. The tests then read the atlas index or its pixels to see which sprites were
 * made and how they were painted.
 */
#include "platform/render/image.h"
#include "tools/pack_fixture.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PackCreaturesTest : public PackTest {
 protected:
  // Figures of two pixels, which the eyes and the mouth paint over in turn.
  std::string PackAtlas(const std::string& atlas, Files changed = {}) const {
    // merge adds only the paths that `changed` lacks, so a test's own file wins over the default
    // of the same name.
    changed.merge(Files{
        {"c/figure.svg", R"svg(<svg width="2" height="1">
           <g transform="translate(1 0)">{eyes}{mouths}</g></svg>)svg"},
        {"c/figures.tsv", "Name\tAtlas\tPalette\teyes\ncat\t1\tred\topen\nrock\t\tred\topen"},
        {"c/palettes.tsv", "Name\tFur\tDark\nred\t#ff0000\t#800000"},
        {"c/poses.tsv", "Suffix\tSway\teyes\tmouths\n\t0\n_hop\t5\tshut\tlaugh"},
        {"c/eyes/open.svg", R"(<rect width="1" height="1" fill="{Fur}"/>)"},
        {"c/eyes/shut.svg", R"(<pair><rect width="1" height="1" fill="{Dark}"/></pair>)"},
        {"c/mouths/laugh.svg", R"(<rect width="1" height="1" fill="#0000ff"/>)"},
    });
    return Pack("creatures", atlas + ".png", changed);
  }

  std::vector<std::string> SpriteNames(const std::string& atlas) const {
    std::istringstream index(Read(atlas + ".tsv"));
    std::vector<std::string> names;
    std::string line;
    // The first line holds the column titles, not a sprite.
    std::getline(index, line);
    while (std::getline(index, line)) names.push_back(line.substr(0, line.find('\t')));
    return names;
  }
};

TEST_F(PackCreaturesTest, AFiguresPosesShareItsAtlasAndOtherStillsGoToTheFirst) {
  ASSERT_EQ(PackAtlas("nubi0", {{"nubi0/head.svg", R"(<svg width="1" height="1"/>)"}}), "");
  ASSERT_EQ(PackAtlas("nubi1"), "");
  // The rock names no atlas, so it goes to the first one, and without a pose of its own beyond the
  // still. The cat names atlas 1 and takes its hop there too.
  EXPECT_THAT(SpriteNames("nubi0"), ElementsAre("rock", "head"));
  EXPECT_THAT(SpriteNames("nubi1"), ElementsAre("cat", "cat_hop"));
}

TEST_F(PackCreaturesTest, APoseSwapsTheEyesButGivesNoMouthToAFigureWithoutOne) {
  ASSERT_EQ(PackAtlas("nubi1"), "");
  const Image atlas = Image::Decode(Read("nubi1.png")).value();
  const std::string index = Read("nubi1.tsv");
  std::istringstream row(index.substr(index.find("cat_hop")));
  std::string name;
  int x = 0;
  int y = 0;
  row >> name >> x >> y;
  // Start of the sprite's two pixels, found from the x and y in its index row.
  const auto sprite = atlas.pixels.begin() + 4 * (y * atlas.width + x);
  // Both pixels are the palette's Dark, #800000, from the shut eyes. The cat lists no mouth, so
  // the blue laugh that the pose asks for must not appear.
  EXPECT_THAT(std::vector<int>(sprite, sprite + 8), ElementsAre(128, 0, 0, 255, 128, 0, 0, 255));
}

TEST_F(PackCreaturesTest, AFaultIsReportedInTheFileThatHasIt) {
  const std::string header = "Name\tAtlas\tPalette\teyes\n";
  const std::pair<Files, std::string> cases[] = {
      {{{"c/figures.tsv", header + "cat\t1\tblue"}}, "figures.tsv:2: there is no palette"},
      {{{"c/figures.tsv", header + "cat\t1\tred\twide"}}, "figures.tsv:2: there is no eyes/wide"},
      {{{"c/figures.tsv", header + "cat\t6\tred"}}, "figures.tsv:2: Atlas must be 0 to 5"},
      {{{"c/palettes.tsv", "Name\nred\nred"}}, "palettes.tsv:3: repeated palette red"},
      {{{"c/eyes/open.svg", "<g/>\n<g fill='{Fir}'/>"}}, "open.svg:2: no value for {Fir}"},
      {{{"c/eyes/open.svg", "<g/>\n<pair></g>"}}, "open.svg:2: "},
  };
  for (const auto& [files, error] : cases) EXPECT_THAT(PackAtlas("nubi1", files), HasSubstr(error));
}

}  // namespace
}  // namespace zv
