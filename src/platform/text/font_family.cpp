#include "platform/text/font_family.h"

namespace zv {
namespace {

constexpr char kRegularFile[] = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr char kBoldFile[] = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr char kEmojiFile[] = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

constexpr char32_t kMissingGlyph = U'□';
// The colour font has digits too, but only as parts of key caps.
constexpr char32_t kFirstEmoji = U'©';

struct CodeRange {
  char32_t first;
  char32_t last;
};

constexpr CodeRange kInvisible[] = {
    {0x0000, 0x001f},    // Controls.
    {0x007f, 0x009f},    // Controls.
    {0x00ad, 0x00ad},    // Soft hyphen.
    {0x200b, 0x200f},    // Joiners and direction marks.
    {0x2028, 0x202e},    // Separators and direction overrides.
    {0x2060, 0x206f},    // Word joiner and direction isolates.
    {0x20e3, 0x20e3},    // Key cap.
    {0xfe00, 0xfe0f},    // Variation selectors.
    {0xfeff, 0xfeff},    // Byte order mark.
    {0x1f3fb, 0x1f3ff},  // Skin tones.
    {0xe0000, 0xe01ef},  // Flag tags and more variation selectors.
};

bool IsInvisible(char32_t code_point) {
  for (const CodeRange& range : kInvisible) {
    if (code_point <= range.last) return code_point >= range.first;
  }
  return false;
}

}  // namespace

FontFamily::FontFamily(FontFace face)
    : face_(face),
      regular_(kRegularFile, static_cast<int>(face), Typeface::Kind::Outlines),
      bold_(kBoldFile, static_cast<int>(face), Typeface::Kind::Outlines),
      emoji_(kEmojiFile, 0, Typeface::Kind::ColorBitmaps) {}

GlyphChoice FontFamily::Choose(char32_t code_point, bool bold, bool prefer_emoji) {
  if (code_point == '\t') code_point = ' ';
  if (IsInvisible(code_point)) return {};
  Typeface& text = bold ? bold_ : regular_;
  const std::optional<float> advance = text.Advance(code_point);
  if ((!advance || prefer_emoji) && code_point >= kFirstEmoji) {
    if (const auto emoji = emoji_.Advance(code_point)) return {&emoji_, code_point, *emoji, true};
  }
  if (advance) return {&text, code_point, *advance};
  return {&text, kMissingGlyph, text.Advance(kMissingGlyph).value_or(0)};
}

}  // namespace zv
