/*
 * Recognises colour tags in text and keeps a stack of the open ones. TagLength measures a tag and
 * ColorStack::Apply acts on it; both rely on ReadColorTag, so they agree on what a colour is.
 */
#include "platform/text/markup.h"

#include <charconv>
#include <cstdint>

namespace zv::Markup {
namespace {

constexpr std::string_view kCloseTag = "[-]";
constexpr std::size_t kColorTagLength = std::string_view("[RRGGBB]").size();

std::optional<Color> ReadColorTag(std::string_view text) {
  if (text.size() < kColorTagLength || text[0] != '[') return std::nullopt;
  const char* bracket = &text[kColorTagLength - 1];
  std::uint32_t rgb = 0;
  // Parsing must end exactly at the bracket: "[12G456]" stops at the "G" and stays plain text.
  if (*bracket != ']' || std::from_chars(&text[1], bracket, rgb, 16).ptr != bracket) {
    return std::nullopt;
  }
  return Color::FromRgb(rgb);
}

}  // namespace

std::size_t TagLength(std::string_view text, std::size_t offset) {
  if (offset >= text.size() || text[offset] != '[') return 0;
  text.remove_prefix(offset);
  if (text.starts_with(kCloseTag)) return kCloseTag.size();
  return ReadColorTag(text) ? kColorTagLength : 0;
}

void ColorStack::Apply(std::string_view tag) {
  // Whatever is not a colour counts as a closing tag, so pass only text that TagLength has
  // measured.
  if (const auto color = ReadColorTag(tag)) {
    colors_.push_back(*color);
  } else if (!colors_.empty()) {
    colors_.pop_back();
  }
}

std::optional<Color> ColorStack::Top() const {
  if (colors_.empty()) return std::nullopt;
  return colors_.back();
}

}  // namespace zv::Markup
