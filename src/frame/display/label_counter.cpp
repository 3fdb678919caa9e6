/*
 * Steps a number towards its target on a timer; being enabled is what marks a count as running.
 */
#include "frame/display/label_counter.h"

#include "frame/display/step_timer.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"

namespace zv {
namespace {

constexpr float kStepInterval = 0.2f;

}  // namespace

ZV_COMPONENT(LabelCounter) {}

void LabelCounter::Play(int from, int to) {
  From = from;
  To = to;
  c = from < to ? 1 : -1;
  SetEnabled(true);
  // Equal ends must finish here, since the first step of -1 would already leave the target behind.
  if (from == to) ShowCount();
}

void LabelCounter::Awake() {
  label = GetNode().Get<Label>();
  SetEnabled(false);
}

void LabelCounter::Update() {
  if (!StepIsDue(Timer, kStepInterval)) return;
  From += c;
  ShowCount();
}

void LabelCounter::ShowCount() {
  if (label) label->SetText(std::to_string(From));
  if (From == To) SetEnabled(false);
}

}  // namespace zv
