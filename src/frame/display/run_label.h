#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace zv {

class Label;

// Runs a label up to a number in about ten quick steps.
class RunLabel : public Component {
 public:
  void Play(int from, int to);
  bool IsRunning() const { return IsEnabled(); }

 private:
  friend Reflect<RunLabel>;

  void OnAttach() override { SetEnabled(false); }
  void Update() override;

  Label* _label = nullptr;
  // Wide, because the last step may pass the largest int.
  std::int64_t From = 0;
  std::int64_t To = 0;
  std::int64_t DRate = 1;
  float Timer = 0;
};

}  // namespace zv
