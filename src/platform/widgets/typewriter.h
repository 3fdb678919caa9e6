#pragma once

#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace zv {

// Reveals the text of its node's label a character at a time.
class Typewriter : public Component {
 public:
  // The byte offset after the character, or the whole colour tag, at `offset`.
  static std::size_t Step(std::string_view text, std::size_t offset);

  void Type(std::string text);
  // Shows the rest at once.
  void Finish();
  bool IsTyping() const { return shown_bytes_ < text_.size(); }
  void SetSpeed(float characters_per_second) { speed_ = characters_per_second; }

 private:
  friend Reflect<Typewriter>;

  void Update() override;
  void ShowUpTo(std::size_t bytes);

  std::string text_;
  std::size_t shown_bytes_ = 0;
  float speed_ = 20;
  float owed_ = 0;  // Characters that are due.
  Signal finished_;
};

}  // namespace zv
