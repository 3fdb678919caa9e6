/*
 * Turns text with colour tags into glyphs that each have a colour, an advance and a place in the
 * box. Typeset reads the glyphs once, then has the line breaker cut them into lines at one or more
 * sizes; an Attempt holds the lines of one size as index ranges into the glyphs. If even the
 * smallest size does not fit, Truncate rewrites the glyphs and those ranges together. Place comes
 * last, since it turns ems into local units.
 */
#include "platform/text/typesetter.h"

#include <algorithm>
#include <limits>

#include "platform/base/utf8.h"
#include "platform/text/line_breaker.h"
#include "platform/text/markup.h"

// Until the glyphs are placed, lengths are in ems: multiples of the size.
namespace zv {
namespace {

// As a share of the style's size. Steps of 3% lead down to it: 40, 38.8, 37.6 and so on to 22.
constexpr float kSmallestScale = 0.55f;
constexpr int kShrinkSteps = 15;
// Puts the middle of capitals and of ideographs on the middle of the line.
constexpr float kBaselineBelowMiddle = 0.37f;
// Keeps text fitting a box that was made from its own extent.
constexpr float kRoundingSlack = 0.001f;

constexpr char32_t kEllipsis = U'…';
// Variation selector 16, which asks for the character before it to be drawn as an emoji.
constexpr std::string_view kEmojiSelector = "\ufe0f";
constexpr char32_t kFirstPictograph = 0x1f000;

std::vector<PlacedGlyph> ReadGlyphs(std::string_view text, const TextStyle& style,
                                    FontFamily& family) {
  std::vector<PlacedGlyph> glyphs;
  glyphs.reserve(text.size());
  Markup::ColorStack tags;
  PlacedGlyph glyph{.color = style.color};
  for (std::size_t offset = 0; offset < text.size();) {
    if (const std::size_t length = style.markup ? Markup::TagLength(text, offset) : 0) {
      tags.Apply(text.substr(offset, length));
      glyph.tagged = tags.Top().has_value();
      // A tag's own alpha gives way to the style's, so that a faded style fades tagged text too.
      glyph.color = tags.Top().value_or(style.color).WithAlpha(style.color.a);
      offset += length;
      continue;
    }
    glyph.offset = offset;
    glyph.code_point = Utf8::Next(text, offset);
    // Next has moved the offset on, so this looks at the character that follows.
    const bool prefer_emoji =
        glyph.code_point >= kFirstPictograph || text.substr(offset).starts_with(kEmojiSelector);
    const GlyphChoice choice = family.Choose(glyph.code_point, style.bold, prefer_emoji);
    glyph.advance = choice.advance;
    glyph.emoji = choice.emoji;
    glyphs.push_back(glyph);
  }
  return glyphs;
}

// A side of 0 or less sets no limit. A side of 200 at size 40 gives 5.001 ems.
float Room(float box_side, float size) {
  return box_side > 0 ? box_side / size + kRoundingSlack : std::numeric_limits<float>::infinity();
}

// The lines that the text makes at one size.
struct Attempt {
  Attempt(const LineBreaker& breaker, Vec2 box, float size)
      : size(size), room(Room(box.x, size), Room(box.y, size)), lines(breaker.Break(room.x)) {}

  // The gap between lines is not needed above the first or below the last, and one line is
  // shown however low the box.
  bool HasRoomFor(std::size_t count, float line_height) const {
    // Three lines at a line height of 1.25 need 2 * 1.25 + 1 = 3.5 ems.
    return count == 1 || (count - 1) * line_height + 1 <= room.y;
  }

  bool Fits(float line_height) const {
    return HasRoomFor(lines.size(), line_height) &&
           std::ranges::max(lines, {}, &TextLine::width).width <= room.x;
  }

  float size;
  // Declared before the lines, because the constructor breaks them at this width.
  Vec2 room;
  std::vector<TextLine> lines;
};

// The largest size that fits with whole words, else the largest that fits, else the smallest.
Attempt ShrinkToFit(const LineBreaker& breaker, const TextStyle& style, Vec2 box) {
  std::optional<Attempt> with_split_word;
  for (int step = 0;; ++step) {
    Attempt attempt(breaker, box, style.size * (1 - (1 - kSmallestScale) * step / kShrinkSteps));
    if (attempt.Fits(style.line_height)) {
      if (std::ranges::none_of(attempt.lines, &TextLine::splits_word)) return attempt;
      // The first hit is kept, which is the largest; smaller sizes are still tried for one that
      // splits no word.
      if (!with_split_word) with_split_word = attempt;
    }
    if (step == kShrinkSteps) return with_split_word.value_or(attempt);
  }
}

// Appends as much of a line as leaves room for an ellipsis, and the ellipsis. Gives their width.
float AppendCut(std::span<const PlacedGlyph> line, float room, float ellipsis_advance,
                std::vector<PlacedGlyph>& kept) {
  std::size_t count = 0;
  float width = 0, pen = 0;
  for (std::size_t i = 0; i < line.size() && line[i].code_point != '\n'; ++i) {
    pen += line[i].advance;
    if (pen + ellipsis_advance > room) break;
    // A blank counts only once ink follows it, so that no gap opens before the ellipsis. With
    // advances of 1 and room for 5, "abc defg" becomes "abc…".
    if (IsBlank(line[i].code_point)) continue;
    count = i + 1;
    width = pen;
  }
  kept.insert(kept.end(), line.begin(), line.begin() + count);
  // Takes colour and offset from the first glyph left out, or from the last one when none was.
  PlacedGlyph ellipsis = line[std::min(count, line.size() - 1)];
  ellipsis.code_point = kEllipsis;
  ellipsis.advance = ellipsis_advance;
  ellipsis.emoji = false;
  kept.push_back(ellipsis);
  return width + ellipsis_advance;
}

void Truncate(Attempt& attempt, float line_height, float ellipsis_advance,
              std::vector<PlacedGlyph>& glyphs) {
  std::vector<TextLine>& lines = attempt.lines;
  while (!attempt.HasRoomFor(lines.size(), line_height)) lines.pop_back();
  std::vector<PlacedGlyph> kept;
  for (TextLine& line : lines) {
    // Taken before the line's range is overwritten, as that still refers to the old glyphs.
    const auto whole = std::span(glyphs).subspan(line.begin, line.end - line.begin);
    const bool more_was_dropped = &line == &lines.back() && line.end < glyphs.size();
    line.begin = kept.size();
    // The last line gets an ellipsis when text after it is gone, even if it fits by itself.
    if (more_was_dropped || line.width > attempt.room.x) {
      line.width = AppendCut(whole, attempt.room.x, ellipsis_advance, kept);
    } else {
      kept.insert(kept.end(), whole.begin(), whole.end());
    }
    line.end = kept.size();
  }
  glyphs = std::move(kept);
}

float LeftEdge(TextAlign align, float box_width, float width) {
  if (align == TextAlign::Left) return -box_width / 2;
  return align == TextAlign::Right ? box_width / 2 - width : -width / 2;
}

float TopEdge(TextAnchor anchor, float box_height, float height) {
  if (anchor == TextAnchor::Top) return box_height / 2;
  return anchor == TextAnchor::Bottom ? height - box_height / 2 : height / 2;
}

void Place(std::span<const TextLine> lines, const TextStyle& style, Vec2 box, TextLayout& layout) {
  const float pitch = style.line_height * layout.size;
  layout.extent.y = pitch * lines.size();
  // Two lines of size 40 and pitch 50, anchored in the middle, have their top at 50 and their
  // baselines at 10.2 and -39.8.
  float baseline = TopEdge(style.anchor, box.y, layout.extent.y) - pitch / 2 -
                   kBaselineBelowMiddle * layout.size;
  for (const TextLine& line : lines) {
    const float width = line.width * layout.size;
    layout.extent.x = std::max(layout.extent.x, width);
    float pen = LeftEdge(style.align, box.x, width);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      PlacedGlyph& glyph = layout.glyphs[i];
      glyph.pen = {pen, baseline};
      glyph.advance *= layout.size;
      pen += glyph.advance;
    }
    baseline -= pitch;
  }
}

}  // namespace

TextLayout Typeset(std::string_view text, const TextStyle& style, Vec2 box, FontFamily& family) {
  // Also keeps Room from dividing by 0.
  if (style.size <= 0) return {};
  TextLayout layout{.glyphs = ReadGlyphs(text, style, family)};
  const LineBreaker breaker(layout.glyphs, style.wrap);
  const bool shrinks = style.overflow == TextOverflow::Shrink;
  Attempt attempt = shrinks ? ShrinkToFit(breaker, style, box) : Attempt(breaker, box, style.size);
  // ShrinkToFit gives an attempt that does not fit only at the smallest size.
  layout.truncated = shrinks && !attempt.Fits(style.line_height);
  if (layout.truncated) {
    const float ellipsis_advance = family.Choose(kEllipsis, style.bold, false).advance;
    Truncate(attempt, style.line_height, ellipsis_advance, layout.glyphs);
  }
  layout.size = attempt.size;
  Place(attempt.lines, style, box, layout);
  return layout;
}

}  // namespace zv
