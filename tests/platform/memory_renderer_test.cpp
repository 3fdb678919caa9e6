/*
 * Draws textured quads with the in-memory renderer and compares single pixels of a snapshot. Draw
 * turns a box into four vertices and passes on the fixture's clip, which a test may narrow
 * beforehand. Two drawing units fall on one pixel here, so a box of 64 fills the width of 32.
 */
#include "platform/render/memory_renderer.h"

#include <array>

#include <gtest/gtest.h>

namespace zv {
namespace {

using Rgb = std::array<int, 3>;
constexpr int kWidth = 32;

Rgb RgbAt(const Image& image, int x, int y) {
  const std::uint8_t* pixel = image.At(x, y);
  return {pixel[0], pixel[1], pixel[2]};
}

class MemoryRendererTest : public ::testing::Test {
 protected:
  // Quarter turns go clockwise.
  void Draw(const RenderTexture& texture, Rect box, std::uint8_t alpha, int quarter_turns = 0) {
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::array<Vertex, 4> quad;
    for (int i = 0; i < 4; ++i) {
      // Only the positions move on with the turns while the texture corners stay: after one turn
      // the texture's left edge lies along the top of the box.
      const Vec2 position = box.min + box.Size() * corners[(i + quarter_turns) % 4];
      quad[i] = {position, 255, 255, 255, alpha, corners[i]};
    }
    renderer.DrawQuads(texture, quad, clip);
  }

  MemoryRenderer renderer{kWidth, 960};
  Rect clip{{}, renderer.OutputSize()};
};

TEST_F(MemoryRendererTest, NeighboursNeitherGapNorOverlap) {
  const auto white = renderer.CreateTexture({1, 1, {255, 255, 255, 255}});
  renderer.Clear(kBlack);
  // Edges fall inside pixels, at 3.375, 6.75 and so on. A gap would leave a column darker than
  // 128, and blending twice would make it brighter, up to about 192.
  for (int i = 0; i < 10; ++i) Draw(*white, {{i * 6.75f, 0}, {(i + 1) * 6.75f, 20}}, 128);
  const Image picture = renderer.Snapshot();
  ASSERT_EQ(picture.width, kWidth);
  for (int x = 0; x < kWidth; ++x) EXPECT_NEAR(RgbAt(picture, x, 5)[0], 128, 3) << x;
}

TEST_F(MemoryRendererTest, ASliverOfAStretchedTexelStillShows) {
  const auto red = renderer.CreateTexture({1, 1, {255, 0, 0, 255}});
  // 20 of 500 shows a 25th of the one texel, which must not be rounded away to nothing.
  clip.max.y = 20;
  Draw(*red, {{0, 0}, {64, 500}}, 255);
  EXPECT_EQ(RgbAt(renderer.Snapshot(), 5, 5), (Rgb{255, 0, 0}));
}

TEST_F(MemoryRendererTest, TurnsAndClipsWhatWasWrittenBeforeAndAfterTheFirstDraw) {
  const auto texture = renderer.CreateTexture(Image::Blank(4, 1));
  texture->Write(0, 0, {1, 1, {255, 0, 0, 255}});
  Draw(*texture, {{0, 100}, {64, 164}}, 255);
  // The texture has been drawn once by now; the second draw must show this write all the same.
  texture->Write(2, 0, {2, 1, {0, 0, 255, 255, 0, 0, 255, 255}});
  clip.max.x = 32;
  Draw(*texture, {{0, 0}, {64, 64}}, 255, 1);
  const Image picture = renderer.Snapshot();
  EXPECT_EQ(RgbAt(picture, 8, 2), (Rgb{255, 0, 0}));
  EXPECT_EQ(RgbAt(picture, 8, 29), (Rgb{0, 0, 255}));
  EXPECT_EQ(RgbAt(picture, 24, 29), (Rgb{0, 0, 0}));
}

TEST_F(MemoryRendererTest, AHugeTurnedQuadStillShowsItsTexture) {
  Image picture = Image::Blank(2048, 2);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = i % 4 == 1 ? 0 : 255;
  const auto magenta = renderer.CreateTexture(picture);
  Draw(*magenta, {{-1000, -1000}, {2000, 2000}}, 255, 1);
  const Image shot = renderer.Snapshot();
  for (int y = 0; y < shot.height; ++y) ASSERT_EQ(RgbAt(shot, 8, y), (Rgb{255, 0, 255})) << y;
}

}  // namespace
}  // namespace zv
