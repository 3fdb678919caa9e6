/*
 * Converts attribute text into typed values; a wrong form or unknown name throws a TemplateError
 * with the text and its place. As() selects a Read overload by type. Compound values are cut into
 * pieces, each a new reader with the same place and names, so a fault in one part quotes just that
 * part.
 */
#include "platform/templates/value_reader.h"

#include <charconv>

#include <fmt/core.h>

#include "platform/templates/template_error.h"

namespace zv {
namespace {

// The number must use up the whole text: "12px" stops at the "p" and is refused. Empty text, a
// leading blank or plus sign, and a value out of range are refused too.
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& number, Base... base) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
  return error == std::errc() && end == text.end();
}

}  // namespace

void ValueReader::Fail(std::string_view problem) const {
  throw TemplateError(place_, fmt::format("\"{}\" {}", text_, problem));
}

void ValueReader::Read(bool& value) const {
  value = text_ == "true";
  if (!value && text_ != "false") Fail("is neither true nor false");
}

void ValueReader::Read(int& value) const {
  if (!ParseWhole(text_, value)) Fail("is not a whole number");
}

void ValueReader::Read(float& value) const {
  if (!ParseWhole(text_, value)) Fail("is not a number");
}

void ValueReader::Read(std::string& value) const {
  value = text_;
}

void ValueReader::Read(Vec2& value) const {
  const std::size_t comma = text_.find(',');
  value.x = Piece(text_.substr(0, comma)).As<float>();
  // Without a comma the first piece was the whole text, so "3" gives 3 and 3. "1,2,3" fails,
  // because the second piece is "2,3".
  value.y = comma == text_.npos ? value.x : Piece(text_.substr(comma + 1)).As<float>();
}

void ValueReader::Read(Color& value) const {
  const std::size_t slash = text_.find('/');
  const std::string_view name = text_.substr(0, slash);
  std::uint32_t rgb = 0;
  if (const Color* named = names_.FindColor(name)) {
    value = *named;
  } else if (name.size() == 7 && name[0] == '#' && ParseWhole(name.substr(1), rgb, 16)) {
    value = Color::FromRgb(rgb);
  } else {
    Fail("is not a colour");
  }
  // Replaces the alpha of a named colour instead of scaling it.
  if (slash != text_.npos) value.a = Piece(text_.substr(slash + 1)).As<float>();
}

void ValueReader::Read(SpriteName& value) const {
  if (!names_.HasSprite(text_)) Fail("is not a sprite");
  value.name = text_;
}

void ValueReader::Read(TextureName& value) const {
  if (!names_.HasTexture(text_)) Fail("is not a texture");
  value.name = text_;
}

void ValueReader::Read(StringId& value) const {
  Read(value.id);
  if (!names_.HasString(value.id)) Fail("is not a string id");
}

void ValueReader::Read(Signal& value) const {
  for (const std::string_view word : Words()) {
    const std::size_t open = word.ends_with(')') ? word.find('(') : word.npos;
    Signal::Binding binding{std::string(word.substr(0, open))};
    // For "Show(12)", `open` is 4 and the size 8, so the argument starts at 5 and has 8 - 4 - 2 =
    // 2 characters.
    if (open != word.npos) binding.argument = word.substr(open + 1, word.size() - open - 2);
    if (!names_.HasHandler(binding.handler)) Piece(word).Fail("is not a handler here");
    value.bindings.push_back(std::move(binding));
  }
}

std::vector<std::string_view> ValueReader::Words() const {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; (start = text_.find_first_not_of(' ', start)) != text_.npos;) {
    // After the last word find gives npos; the count is then far too large and substr cuts it to
    // the end.
    words.push_back(text_.substr(start, text_.find(' ', start) - start));
    start += words.back().size();
  }
  return words;
}

}  // namespace zv
