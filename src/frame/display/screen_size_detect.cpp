/*
 * Picks a scale and a vertical offset for the node from the window's width over height. Start
 * checks the child nodes' conditions, sorts the table and fits once; Update fits again on a timer
 * if that is asked for.
 */
#include "frame/display/screen_size_detect.h"

#include <algorithm>

#include "frame/display/cg_checker.h"
#include "frame/display/step_timer.h"
#include "frame/format.h"
#include "platform/render/viewport.h"
#include "platform/templates/schema.h"

namespace zv {
namespace {

constexpr float kAdjustInterval = 0.2f;
constexpr ScreenSizeDetect::Fit kFits[] = {
    {0.45f, 1.3f, 0}, {0.5f, 1, 0}, {0.66f, 1.3f, 300}, {0.7f, 1.3f, 300}, {0.95f, 1.76f, 776}};

}  // namespace

ZV_COMPONENT(ScreenSizeDetect) {
  ZV_PROPERTIES(AdjustEveryFrame);
}

ScreenSizeDetect::Fits ScreenSizeDetect::SortDictionaryByKey(Fits table) {
  std::ranges::sort(table, {}, &Fit::threshold);
  return table;
}

ScreenSizeDetect::Fits ScreenSizeDetect::SortDictionaryByKeyDescending(Fits table) {
  std::ranges::sort(table, std::ranges::greater(), &Fit::threshold);
  return table;
}

void ScreenSizeDetect::AdJust() {
  const Vec2 screen = Engine::GetViewport().OutputSize();
  const Fit fit = FitFor(Ratio(screen.x, screen.y));
  GetNode().SetScale(fit.scale);
  GetNode().SetLocalPosition({0, fit.offset});
}

void ScreenSizeDetect::Start() {
  for (const Node* child : GetNode().Children()) {
    if (CGChecker* checker = child->Get<CGChecker>()) checker->Check();
  }
  // FitFor takes the first match, so the order matters: with rising thresholds, every ratio above
  // 0.45 would get the first entry.
  resolutions = SortDictionaryByKeyDescending({std::begin(kFits), std::end(kFits)});
  AdJust();
}

void ScreenSizeDetect::Update() {
  if (AdjustEveryFrame && StepIsDue(adjust_timer, kAdjustInterval)) AdJust();
}

ScreenSizeDetect::Fit ScreenSizeDetect::FitFor(float ratio) const {
  for (const Fit& fit : resolutions) {
    // A ratio of 0.6 passes over 0.95, 0.7 and 0.66 and takes 0.5.
    if (ratio > fit.threshold) return fit;
  }
  // At 0.45 or below, the node keeps scale 1 and offset 0.
  return {};
}

}  // namespace zv
