/*
 * Divides glyphs into lines in two stages. For wrapped text the constructor runs the line breaking
 * library once, tightens its verdicts for Japanese and stores one per glyph. Break then walks the
 * glyphs for a given width, each line starting where the one before ended.
 */
#include "platform/text/line_breaker.h"

#include <optional>
#include <string_view>

#include <linebreak.h>

namespace zv {
namespace {

// The library lets a line start with small kana or the long vowel mark; Japanese does not.
bool StartsNoLine(utf32_t code_point) {
  constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー";
  return kSmallKana.find(code_point) != kSmallKana.npos ||
         (code_point >= 0x31f0 && code_point <= 0x31ff) ||
         (code_point >= 0xff67 && code_point <= 0xff70);
}

}  // namespace

LineBreaker::LineBreaker(std::span<const PlacedGlyph> glyphs, bool wrap) : glyphs_(glyphs) {
  if (!wrap || glyphs.empty()) return;
  // The library's tables are older than emoji, which break as ideographs do.
  constexpr utf32_t kIdeograph = U'一';
  std::vector<utf32_t> text;
  text.reserve(glyphs.size());
  for (const PlacedGlyph& glyph : glyphs)
    text.push_back(glyph.emoji ? kIdeograph : glyph.code_point);
  breaks_.resize(text.size());
  init_linebreak();
  set_linebreaks_utf32(text.data(), text.size(), nullptr, breaks_.data());
  for (std::size_t i = 1; i < text.size(); ++i) {
    // Entry i - 1 rules the gap before glyph i. Forced breaks are left alone, so small kana can
    // still follow a line feed.
    if (breaks_[i - 1] == LINEBREAK_ALLOWBREAK && StartsNoLine(text[i])) {
      breaks_[i - 1] = LINEBREAK_NOBREAK;
    }
  }
}

std::vector<TextLine> LineBreaker::Break(float max_width) const {
  std::vector<TextLine> lines{NextLine(0, max_width)};
  while (lines.back().end < glyphs_.size()) lines.push_back(NextLine(lines.back().end, max_width));
  return lines;
}

TextLine LineBreaker::NextLine(std::size_t begin, float max_width) const {
  const bool wrap = !breaks_.empty();
  TextLine line{begin, begin};
  std::optional<TextLine> at_last_break;
  float pen = 0;
  while (line.end < glyphs_.size()) {
    const PlacedGlyph& glyph = glyphs_[line.end];
    pen += glyph.advance;
    // Blanks may hang over the edge of wrapped text.
    if (glyph.advance > 0 && !(wrap && IsBlank(glyph.code_point))) {
      // The width test lets a first glyph that is too wide stay on its line, so each line takes at
      // least one glyph and Break comes to an end.
      if (wrap && pen > max_width && line.width > 0) {
        line.splits_word = true;
        // The saved copy predates the flag, so only a line cut without a break is marked as split.
        // With advances of 10, "ab cd" at 35 ends after the blank with a width of 20.
        return at_last_break.value_or(line);
      }
      line.width = pen;
    }
    ++line.end;
    if (glyph.code_point == '\n') break;
    // Forced breaks have a lower value than allowed ones, so this takes both. Leading blanks alone
    // set no break.
    if (wrap && line.width > 0 && breaks_[line.end - 1] <= LINEBREAK_ALLOWBREAK) {
      at_last_break = line;
    }
  }
  return line;
}

bool IsBlank(char32_t code_point) {
  return code_point == ' ' || code_point == '\t' || code_point == U'\u3000';
}

}  // namespace zv
