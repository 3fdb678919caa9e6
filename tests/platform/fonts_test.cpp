/*
 * Checks text from markup and line breaking to the quads that are drawn, using a renderer in
 * memory. Layout turns a text, a style and a box into placed glyphs, and BuildQuads turns those
 * into textured boxes. Lines reads a layout back as strings, so wrapping and cutting can be
 * compared as text. Expected numbers rest on the default size of 40, at which a Chinese character
 * is 40 wide.
 */
#include "platform/text/fonts.h"

#include <gmock/gmock.h>

#include "platform/base/utf8.h"
#include "platform/render/memory_renderer.h"
#include "platform/text/markup.h"

namespace zv {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  const PlacedGlyph* previous = nullptr;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    // A new pen height starts a new line. Line breaks are glyphs too, so an expected line keeps
    // its "\n" at the end.
    if (!previous || previous->pen.y != glyph.pen.y) lines.emplace_back();
    Utf8::Append(lines.back(), glyph.code_point);
    previous = &glyph;
  }
  return lines;
}

class FontsTest : public ::testing::Test {
 protected:
  std::vector<GlyphQuad> Quads(std::string_view text, const TextStyle& style, float scale = 1) {
    std::vector<GlyphQuad> quads;
    fonts.BuildQuads(fonts.Layout(text, style, {}), style, scale, quads);
    return quads;
  }

  MemoryRenderer renderer{540, 960};
  Fonts fonts{renderer};
};

TEST(MarkupTest, OnlyWholeTagsCount) {
  // The length counts both brackets, so six digits give 8. Zero means that no whole tag starts at
  // the given position.
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"[ffC24b]x", 8}, {"[-]", 3},       {"[ffc24]", 0}, {"[ffc24g]", 0}, {"[-12345]", 0},
      {"[ffc24b", 0},   {"[ffc24b0]", 0}, {"x[-]", 0},    {"[b]", 0},      {"", 0}};
  for (const auto& [text, length] : cases) EXPECT_EQ(Markup::TagLength(text, 0), length) << text;
}

TEST_F(FontsTest, TagsNestAndMayStayOpen) {
  // The leading [-] has nothing to close and is dropped. The later one closes blue and returns to
  // red, and [d] is no tag, so it stays as text.
  const std::string_view text = "[-]a[ff0000]b[0000ff]c[-][d]";
  const TextLayout layout = fonts.Layout(text, {.color = kGrey}, {});
  ASSERT_THAT(Lines(layout), ElementsAre("abc[d]"));
  EXPECT_EQ(layout.glyphs[0].color, kGrey);
  EXPECT_EQ(layout.glyphs[2].color, Color::FromRgb(0x0000ff));
  EXPECT_EQ(layout.glyphs[4].color, Color::FromRgb(0xff0000));
  // Offsets count bytes of the source with its tags, not of the visible text.
  EXPECT_EQ(layout.glyphs[4].offset, text.find('d'));
  EXPECT_THAT(Lines(fonts.Layout(text, {.markup = false}, {})), ElementsAre(text));
}

TEST_F(FontsTest, WrapsWhereAReaderWould) {
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"feed the cat", {"feed the ", "cat"}}, {"一二三四五六", {"一二三四", "五六"}},
      {"一二三四。五", {"一二三", "四。五"}}, {"0000000000", {"0000000", "000"}},
      {"a\n\nb", {"a\n", "\n", "b"}},         {"ab🍎🍎🍎", {"ab🍎🍎", "🍎"}},
      {"一二三四ー五", {"一二三", "四ー五"}}, {"一二三四ょ五", {"一二三", "四ょ五"}}};
  for (const auto& [text, lines] : cases) {
    const TextStyle style{.overflow = TextOverflow::Grow, .wrap = true};
    // Four characters take 160 of the 175, and a fifth would need 200. A full stop, a long vowel
    // mark or a small kana may not begin a line, so the character before it moves down as well.
    // Grow keeps the height of 10 from shrinking or cutting the text.
    EXPECT_EQ(Lines(fonts.Layout(text, style, {175, 10})), lines);
  }
}

TEST_F(FontsTest, ShrinksAndThenEndsInAnEllipsis) {
  const Vec2 box{120, 50};
  EXPECT_EQ(fonts.Layout("一二三", {}, box).size, 40);

  const TextLayout shrunk = fonts.Layout("一二三四", {}, box);
  // Four characters in a width of 120 leave 30 for each.
  EXPECT_NEAR(shrunk.size, 29.5, 0.6);
  EXPECT_FALSE(shrunk.truncated);

  // Twelve characters on one line would have to shrink to 10, which is below the smallest size
  // allowed, so the text is cut. With wrapping, two lines fit into the height of 50 before the
  // ellipsis is needed.
  const TextLayout cut = fonts.Layout("一二三四五六七八九十百千", {}, box);
  EXPECT_TRUE(cut.truncated);
  EXPECT_THAT(Lines(cut), ElementsAre("一二三四…"));
  EXPECT_THAT(Lines(fonts.Layout("一二三四五六七八九十百千", {.wrap = true}, box)),
              ElementsAre("一二三四五", "六七八九…"));
  EXPECT_THAT(Lines(fonts.Layout("Creature", {.wrap = true}, {120, 200})), ElementsAre("Creature"));
}

TEST_F(FontsTest, AlignsInTheBoxAndCentresTheInk) {
  const Vec2 box{400, 200};
  const auto pen = [&](TextAlign align, TextAnchor anchor) {
    return fonts.Layout("国", {.align = align, .anchor = anchor}, box).glyphs.at(0).pen;
  };
  const Vec2 middle = pen(TextAlign::Center, TextAnchor::Middle);
  EXPECT_LT(Distance(pen(TextAlign::Left, TextAnchor::Top), middle + Vec2(-180, 75)), 0.01);
  EXPECT_LT(Distance(pen(TextAlign::Right, TextAnchor::Bottom), middle + Vec2(180, -75)), 0.01);
  for (const char* text : {"国", "H", "😀"}) {
    EXPECT_LT(Length(Quads(text, {}).at(0).box.Centre()), 2) << text;
  }
}

TEST_F(FontsTest, OutlinesLieUnderTheGlyphsAndSpareEmoji) {
  const auto quads = Quads("j❤️", {.color = kGrey.WithAlpha(0.5f), .outline = 4});
  // The outline of j, then j itself, then the heart, which gets no outline. The emoji keeps its
  // own colours, so it is drawn in white and takes just the alpha of the style.
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].color, kBlack.WithAlpha(0.5f));
  EXPECT_LT(Distance(quads[0].box.min, quads[1].box.min - 4.f), 1.5);
  EXPECT_LT(Distance(quads[0].box.max, quads[1].box.max + 4.f), 1.5);
  EXPECT_EQ(quads[2].color, kWhite.WithAlpha(0.5f));
}

TEST_F(FontsTest, OnlyLightTagsGetAnOutlineUnasked) {
  // Yellow from a tag is light enough to add an outline quad. Red is not, and white set by the
  // style does not count as a tag.
  EXPECT_EQ(Quads("[ffff00]a", {}).size(), 2u);
  EXPECT_EQ(Quads("[ff0000]a", {}).size(), 1u);
  EXPECT_EQ(Quads("a", {.color = kWhite}).size(), 1u);
}

TEST_F(FontsTest, SurvivesOddText) {
  // A broken byte and a character that fonts are unlikely to hold still give one quad each.
  EXPECT_EQ(Quads("\xff\U0010fffd", {}).size(), 2u);
  EXPECT_EQ(fonts.Layout("\u200d\ufe0f\r", {}, {}).extent.x, 0);
  EXPECT_TRUE(Quads("", {.wrap = true}).empty());
  EXPECT_THAT(Lines(fonts.Layout("\nwide", {.wrap = true}, {1, 1})), ElementsAre("…"));
  // Extreme scales must still yield a quad for the letter and one for the emoji.
  for (const float scale : {0.f, 1000.f}) EXPECT_EQ(Quads("a🍎", {}, scale).size(), 2u);
}

TEST_F(FontsTest, AnOvergrownAtlasIsEmptiedBetweenFrames) {
  const int revision = fonts.Revision();
  Quads("a", {});
  fonts.BeginFrame();
  std::string many;
  for (char32_t i = 0; i < 200; ++i) Utf8::Append(many, U'魂' + i);
  Quads(many, {.size = 256});
  // Quads built earlier in the frame still point into the atlas, so it may not be emptied before
  // the next BeginFrame, however full it is.
  EXPECT_EQ(fonts.Revision(), revision);
  fonts.BeginFrame();
  EXPECT_NE(fonts.Revision(), revision);
  // After the emptying, a glyph drawn before has to be put into the atlas again.
  EXPECT_GT(Quads("a", {}).at(0).texture->Size().x, 0);
}

}  // namespace
}  // namespace zv
