/*
 * Shows a text step by step on the label of its own node. Type stores the text and hides it,
 * Update turns elapsed time into steps, and each change goes through ShowUpTo, which emits
 * finished_ once nothing is left to show. An empty text is therefore finished as soon as it is
 * typed.
 */
#include "platform/widgets/typewriter.h"

#include "platform/base/utf8.h"
#include "platform/engine.h"
#include "platform/templates/schema.h"
#include "platform/text/markup.h"
#include "platform/widgets/label.h"

namespace zv {

ZV_COMPONENT(Typewriter) {
  schema.SetForm(ComponentType::Form::Attached);
  schema.Property("speed", &Typewriter::speed_);
  schema.Property("finished", &Typewriter::finished_);
}

std::size_t Typewriter::Step(std::string_view text, std::size_t offset) {
  if (const std::size_t tag = Markup::TagLength(text, offset)) return offset + tag;
  Utf8::Next(text, offset);
  return offset;
}

void Typewriter::Type(std::string text) {
  text_ = std::move(text);
  owed_ = 0;
  ShowUpTo(0);
}

void Typewriter::Finish() {
  if (IsTyping()) ShowUpTo(text_.size());
}

void Typewriter::Update() {
  if (!IsTyping()) return;
  // At speed 20 a frame of 0.125 s owes 2.5 steps: two are shown and 0.5 is carried over.
  for (owed_ += Engine::DeltaTime() * speed_; owed_ >= 1 && IsTyping();) {
    owed_ -= 1;
    ShowUpTo(Step(text_, shown_bytes_));
  }
}

void Typewriter::ShowUpTo(std::size_t bytes) {
  shown_bytes_ = bytes;
  if (Label* label = GetNode().Get<Label>())
    label->SetText(std::string_view(text_).substr(0, bytes));
  if (!IsTyping()) finished_.Emit(GetNode());
}

}  // namespace zv
