#pragma once

#include "platform/scene/component.h"

namespace zv {

class Label;

// Counts the label of its node up or down, one at a time.
class LabelCounter : public Component {
 public:
  void Play(int from, int to);
  bool IsPlaying() const { return IsEnabled(); }

 private:
  void Awake() override;
  void Update() override;
  void ShowCount();

  Label* label = nullptr;
  int From = 0;
  int To = 0;
  int c = 0;  // The step.
  float Timer = 0;
};

}  // namespace zv
