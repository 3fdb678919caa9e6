/*
 * Edits text that a label shows. Typed text, compositions and keys change the value, the composing
 * text or the caret, and Refresh then rebuilds the label and places the caret. The caret is a byte
 * offset into the UTF-8 value and has to stay on a character boundary. Awake finds the nodes that
 * Refresh needs, so it must run first.
 */
#include "platform/widgets/input_field.h"

#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"

namespace zv {
namespace {

constexpr float kBlinkPeriod = 1.1f;
constexpr char32_t kMask = U'●';
// From the baseline to the middle of a line, as a share of the font size.
constexpr float kCaretRise = 0.37f;

}  // namespace

ZV_COMPONENT(InputField) {
  schema.SetForm(ComponentType::Form::Element);
  schema.Property("limit", &InputField::limit_);
  schema.Property("multiline", &InputField::multiline_);
  schema.Property("masked", &InputField::masked_);
  schema.Property("autofocus", &InputField::autofocus_);
  schema.Property("submit", &InputField::submit_);
}

void InputField::SetValue(std::string_view value) {
  value_ = Utf8::Repair(value);
  composing_.clear();
  caret_ = value_.size();
  Refresh();
}

void InputField::SetMasked(bool masked) {
  masked_ = masked;
  Refresh();
}

bool InputField::IsFocused() const {
  return Engine::GetInput().FocusedField() == this;
}

void InputField::Focus() {
  Engine::GetInput().Focus(this);
  blink_ = 0;
}

void InputField::OnTyped(std::string_view text) {
  std::string typed = Utf8::Repair(text);
  // Bytes of multi-byte characters are 0x80 or more, so as unsigned values they pass; tabs and
  // other control characters go.
  std::erase_if(typed, [this](unsigned char byte) {
    return byte == '\n' ? !multiline_ : byte < ' ' || byte == 0x7f;
  });
  // The limit counts UTF-16 units. With 8 of 10 used, two more fit and the rest is dropped.
  const std::string_view fitting = Utf8::Utf16Prefix(typed, limit_ - Utf8::Utf16Length(value_));
  value_.insert(caret_, fitting);
  caret_ += fitting.size();
  composing_.clear();
  Refresh();
}

void InputField::OnComposed(std::string_view text) {
  // Shown at the caret, but kept out of the value until it arrives as typed text.
  composing_ = Utf8::Repair(text);
  Refresh();
}

void InputField::OnKey(Key key) {
  if (!composing_.empty()) return;  // The input method has the keys.
  // clang-format off
  switch (key) {
    case Key::Backspace: Erase(Utf8::Previous(value_, caret_), caret_); break;
    case Key::Delete:    Erase(caret_, AfterCaret()); break;
    case Key::Left:      caret_ = Utf8::Previous(value_, caret_); break;
    case Key::Right:     caret_ = AfterCaret(); break;
    case Key::Home:      caret_ = 0; break;
    case Key::End:       caret_ = value_.size(); break;
    case Key::Enter:     submit_.Emit(GetNode()); break;
    default:             break;
  }
  // clang-format on
  Refresh();
}

void InputField::Awake() {
  label_ = &GetNode().At<Label>("Text");
  // Otherwise typed text such as "[FF0000]" would be taken for a tag.
  label_->SetMarkup(false);
  caret_node_ = &GetNode().At("Text/Caret");
  Refresh();
}

void InputField::OnEnable() {
  if (autofocus_) Focus();
}

void InputField::OnDisable() {
  if (IsFocused()) Engine::GetInput().Focus(nullptr);
}

void InputField::Update() {
  blink_ = std::fmod(blink_ + Engine::DeltaTime(), kBlinkPeriod);
  // Visible for the first 0.66 of each 1.1 seconds.
  caret_node_->SetActive(IsFocused() && blink_ < kBlinkPeriod * 0.6f);
}

std::size_t InputField::AfterCaret() const {
  std::size_t offset = caret_;
  if (offset < value_.size()) Utf8::Next(value_, offset);
  return offset;
}

void InputField::Erase(std::size_t from, std::size_t to) {
  value_.erase(from, to - from);
  caret_ = from;
}

std::string InputField::Shown(std::string_view text) const {
  if (!masked_) return std::string(text);
  std::string dots;
  // One dot per character. A dot takes three bytes, so offsets in the shown text can differ from
  // those in the value.
  for (std::size_t i = 0; i < text.size(); Utf8::Next(text, i)) Utf8::Append(dots, kMask);
  return dots;
}

void InputField::Refresh() {
  // The caret stands after the composing text: "abcd" with the caret at 2 and "x" composing shows
  // "abxcd" with the caret at 3.
  const std::string before = Shown(value_.substr(0, caret_) + composing_);
  label_->SetText(before + Shown(value_.substr(caret_)));
  GetNode().At("Placeholder").SetActive(label_->Text().empty());
  PlaceCaret(before.size());
  blink_ = 0;
}

void InputField::PlaceCaret(std::size_t shown_offset) {
  const TextLayout& layout = label_->Layout();
  // Glyph offsets rise, so this finds the glyph that the caret stands before; past the last one,
  // the caret goes behind it.
  const auto after =
      std::ranges::lower_bound(layout.glyphs, shown_offset, {}, &PlacedGlyph::offset);
  const Rect text = label_->TextArea();
  Vec2 position{text.min.x, text.Centre().y};
  if (!layout.glyphs.empty()) {
    const bool at_end = after == layout.glyphs.end();
    const PlacedGlyph& glyph = at_end ? layout.glyphs.back() : *after;
    position = label_->GetNode().Area().Centre() + glyph.pen +
               Vec2{at_end ? glyph.advance : 0, layout.size * kCaretRise};
  }
  caret_node_->SetLocalPosition(position);
}

}  // namespace zv
