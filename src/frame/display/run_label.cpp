/*
 * Raises a number on a timer and stops by disabling itself at the target.
 */
#include "frame/display/run_label.h"

#include <algorithm>

#include "frame/display/step_timer.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"

namespace zv {
namespace {

constexpr int kSteps = 10;
constexpr float kStepInterval = 0.05f;

}  // namespace

ZV_COMPONENT(RunLabel) {
  ZV_LINKS(_label);
}

void RunLabel::Play(int from, int to) {
  From = from;
  To = to;
  // From 0 to 95 the rate is 9, so an eleventh step covers the last 5.
  DRate = std::max<std::int64_t>((To - From) / kSteps, 1);
  Timer = 0;
  SetEnabled(true);
}

void RunLabel::Update() {
  if (!StepIsDue(Timer, kStepInterval)) return;
  // A target below the start is reached in one step.
  From = std::min(From + DRate, To);
  _label->SetText(std::to_string(From));
  if (From == To) SetEnabled(false);
}

}  // namespace zv
