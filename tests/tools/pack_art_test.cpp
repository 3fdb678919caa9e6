/*
 * Runs the packer on small drawings and compares the pixels and index rows that it writes with
 * values worked out by hand. The atlas tests look at what surrounds a sprite as well as at the
 * sprite itself, because texture filtering blends neighbouring pixels. The last test feeds it
 * faulty sources and checks where each message points.
 */
#include "platform/render/image.h"
#include "platform/render/packed_picture.h"
#include "tools/pack_fixture.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Pixels are four bytes each, red, green, blue and alpha, stored row by row. In an image 10 wide,
// (3, 2) starts at byte 4 * (2 * 10 + 3) = 92. The point must lie inside the image.
std::vector<int> PixelAt(const Image& image, int x, int y) {
  const auto first = image.pixels.begin() + 4 * (y * image.width + x);
  return {first, first + 4};
}

TEST_F(PackTest, FilteringFindsOnlyASpritesOwnColourAroundIt) {
  // At scale 0.5 the 40 by 20 drawing becomes a sprite of 20 by 10, placed at (2, 2). The
  // rectangle fills its left half, which is columns 2 to 11 of the atlas.
  ASSERT_EQ(Pack("atlas", "ui.png", {{"flag.svg", R"(
      <svg width="40" height="20" data-scale="0.5" data-slice="1 2 3 4">
        <rect width="20" height="20" fill="#ff8000"/>
      </svg>)"}}),
            "");
  EXPECT_THAT(Read("ui.tsv"), testing::EndsWith("\nflag\t2\t2\t20\t10\t40\t20\t1\t2\t3\t4\n"));
  const Image atlas = Image::Decode(Read("ui.png")).value();
  EXPECT_THAT(PixelAt(atlas, 1, 1), ElementsAre(255, 128, 0, 255)) << "outside the corner";
  EXPECT_THAT(PixelAt(atlas, 11, 5), ElementsAre(255, 128, 0, 255)) << "the last painted column";
  // Transparent, yet still orange: black here would darken the edge when filtering mixes the two
  // columns.
  EXPECT_THAT(PixelAt(atlas, 12, 5), ElementsAre(255, 128, 0, 0)) << "the first empty column";
}

TEST_F(PackTest, AnEmojiIsCentredAndHasNoDarkEdge) {
  ASSERT_EQ(Pack("atlas", "ui.png", {{"a.tsv", "Name\tEmoji\tSize\ndot\t🟡\t64\n"}}), "");
  const Image atlas = Image::Decode(Read("ui.png")).value();
  double weight = 0, x_sum = 0, y_sum = 0;
  for (int y = 0; y < atlas.height; ++y) {
    for (int x = 0; x < atlas.width; ++x) {
      const std::vector<int> pixel = PixelAt(atlas, x, y);
      // A pixel is either almost invisible or strongly red; a dark fringe would be visible with
      // little red.
      ASSERT_TRUE(pixel[3] < 16 || pixel[0] > 220) << x << "," << y;
      weight += pixel[3];
      x_sum += pixel[3] * (x + 0.5);
      y_sum += pixel[3] * (y + 0.5);
    }
  }
  // The centre is weighted by alpha. The sprite starts 2 pixels in and is 64 wide, so its middle
  // is at 34.
  EXPECT_NEAR(x_sum / weight, 2 + 32, 0.6);
  EXPECT_NEAR(y_sum / weight, 2 + 32, 0.6);
}

TEST_F(PackTest, APackedPictureHoldsThePixelsOfItsPng) {
  const std::string svg = R"(
      <svg width="30" height="90">
        <circle cx="15" cy="40" r="14" fill="#5fb56b" stroke="#5b3a29" stroke-width="3"/>
      </svg>)";
  ASSERT_EQ(Pack("texture", "a.png", {{"a.svg", svg}}), "");
  ASSERT_EQ(Pack("texture", "a.pix", {{"a.svg", svg}}), "");
  const Image png = Image::Decode(Read("a.png")).value();
  const std::string bytes = Read("a.pix");
  const std::optional<PackedPicture> packed = PackedPicture::Open(bytes);
  ASSERT_TRUE(packed);
  ASSERT_EQ(packed->Width(), png.width);
  ASSERT_EQ(packed->Height(), png.height);
  std::vector<std::uint8_t> pixels;
  for (int band = 0; band < packed->BandCount(); ++band) {
    // The buffer holds exactly the rows of this band, and the bands joined in order must give the
    // whole picture.
    std::vector<std::uint8_t> rows(std::size_t{4} * png.width * packed->RowsOf(band));
    ASSERT_TRUE(packed->DecodeBand(band, rows));
    pixels.insert(pixels.end(), rows.begin(), rows.end());
  }
  EXPECT_EQ(pixels, png.pixels);
}

TEST_F(PackTest, BadArtIsReportedWithFileAndLine) {
  const std::string plain = R"(<svg width="8" height="8"/>)";
  // Each fault stands on the line that its message names. In the last case, slices of 5 and 5 need
  // 10 pixels of a drawing only 8 wide, so they overlap.
  const std::pair<Files, std::string> cases[] = {
      {{{"a.svg", plain}, {"b.tsv", "Name\tEmoji\na\t🍎"}}, "b.tsv:2: repeated sprite a"},
      {{{"a.tsv", "Name\tEmoji\na\tあ"}}, "a.tsv:2: the emoji font has no glyph"},
      {{{"a.tsv", "Name\tEmoji\na\t🍎\u200d🐟"}}, "a.tsv:2: the emoji font has no glyph"},
      {{{"a.svg", "<svg>\n<g>\n</svg>"}}, "a.svg:3: "},
      {{{"a.svg", "<svg>\n<text/></svg>"}}, "a.svg:2: <text> cannot be drawn"},
      {{{"a.svg", R"(<svg width="8"/>)"}}, "a.svg:1: <svg> needs a positive height"},
      {{{"a.svg", R"(<svg width="8" height="8" data-slice="5 0 5 0"/>)"}}, "overlap"},
  };
  for (const auto& [files, error] : cases) {
    EXPECT_THAT(Pack("atlas", "ui.png", files), HasSubstr(error));
  }
}

}  // namespace
}  // namespace zv
