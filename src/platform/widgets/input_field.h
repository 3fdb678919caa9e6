#pragma once

#include "platform/input/input_event.h"
#include "platform/input/pointer_listener.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace zv {

class Label;

// Editable text. It shows itself through its children: the label "Text" with its child "Caret",
// and "Placeholder".
class InputField : public Component, public PointerListener {
 public:
  const std::string& Value() const { return value_; }
  void SetValue(std::string_view value);
  void SetMasked(bool masked);
  bool IsFocused() const;
  void Focus();
  const Signal& Submitted() const { return submit_; }

  void OnTyped(std::string_view text);
  void OnComposed(std::string_view text);
  void OnKey(Key key);
  void OnTap() override { Focus(); }

 private:
  friend Reflect<InputField>;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  std::size_t AfterCaret() const;
  void Erase(std::size_t from, std::size_t to);
  std::string Shown(std::string_view text) const;
  void Refresh();
  void PlaceCaret(std::size_t shown_offset);

  std::string value_;
  std::string composing_;
  std::size_t caret_ = 0;  // A byte offset in the value.
  float blink_ = 0;
  int limit_ = 200;         // In UTF-16 units.
  bool multiline_ = false;  // Keeps the line breaks of pasted text.
  bool masked_ = false;
  bool autofocus_ = false;
  Signal submit_;
  Label* label_ = nullptr;
  Node* caret_node_ = nullptr;
};

}  // namespace zv
