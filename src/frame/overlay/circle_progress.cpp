/*
 * Runs a countdown at a target node while the pointer stays held. Show sets the target, time and
 * action; Update counts down, redraws through Refresh and ends in one of two ways: an early
 * release cancels, and a timer at zero runs the action.
 */
#include "frame/overlay/circle_progress.h"

#include "frame/format.h"
#include "frame/game_main.h"
#include "platform/input/input.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace zv {
namespace {

constexpr Vec2 kAboveTarget{0, 0.15f};
constexpr float kShortTapSeconds = 0.2f;

}  // namespace

ZV_COMPONENT(CircleProgress) {
  ZV_LINKS(_progress, _sec, _msg, _main);
}

void CircleProgress::Show(Node& target, float seconds, std::string_view message,
                          OnFinished on_finished) {
  _stickTarget = &target;
  TimerMax = Timer = seconds;
  click_t = 0;
  onFinished = std::move(on_finished);
  // AddClickEvent has to come after Show, since this drops the earlier tap handler.
  onClick = nullptr;
  isShow = true;

  SetActive(true);
  _msg->SetText(message);
  const int slide_mode = GameMain::saveData().slide_mode;
  _main->SetActive(slide_mode == SlideMode::kBoth || slide_mode == SlideMode::kDecorations);
  Refresh();
}

void CircleProgress::Cancel() {
  isShow = false;
  SetActive(false);
  onFinished = nullptr;
  onClick = nullptr;
}

void CircleProgress::Update() {
  if (!isShow) return;
  if (!Engine::GetInput().IsPointerHeld()) {
    // Taken before Cancel, which clears onClick. A release at 0.15 s runs the handler, one at 0.2
    // s does not.
    OnFinished tap = click_t < kShortTapSeconds ? onClick : nullptr;
    Cancel();
    tap.Run();
    return;
  }

  click_t += GameMain::CacheDeltaTime();
  Timer -= GameMain::CacheDeltaTime();
  Refresh();
  if (Timer > 0) return;
  // Closed before the action runs, so that the action may call Show again.
  isShow = false;
  SetActive(false);
  onFinished.Run();
}

void CircleProgress::Refresh() {
  _sec->SetText(FormatFixed(Timer, 1) + "s");
  _progress->SetFill(Ratio(Timer, TimerMax));
  if (_stickTarget) GetNode().SetWorldPosition(_stickTarget->WorldPosition() + kAboveTarget);
}

}  // namespace zv
