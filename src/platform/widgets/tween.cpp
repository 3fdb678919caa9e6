/*
 * Plays a value from start to end: Update turns the time since Restart into a share of the
 * duration, bends it with Eased and hands it to the subclass's Apply. A tween plays exactly while
 * it is enabled, so Restart and Stop just switch that. Loops have no end and so never emit
 * "finished".
 */
#include "platform/widgets/tween.h"

#include <numbers>

#include "platform/engine.h"
#include "platform/templates/schema.h"

namespace zv {
namespace {

float Eased(Ease ease, float t) {
  const float rest = 1 - t;
  switch (ease) {
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - rest * rest;
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::Back:  // Overshoots by a tenth and returns.
      return 1 - rest * rest * (2.7f * rest - 1.7f);
    case Ease::Bounce:  // Swings about the end, less each time.
      // The first swing reaches 1.78 at t = 2/9, and the one at t = 2/3 only 1.33.
      return 1 - rest * std::cos(t * 4.5f * std::numbers::pi_v<float>);
    case Ease::Linear:
      break;
  }
  return t;
}

template <class Self>
void DescribeEnds(Schema<Self>& schema) {
  schema.SetForm(ComponentType::Form::Attached);
  schema.template Extends<Tween>();
  ZV_PROPERTIES(from, to);
}

}  // namespace

ZV_COMPONENT(Tween) {
  ZV_PROPERTIES(duration, delay);
  schema.Property("auto", &Tween::autoplay);
  schema.Property("finished", &Tween::finished_);
  schema.Choice<Ease>("ease",
                      {{"linear", Ease::Linear},
                       {"in", Ease::In},
                       {"out", Ease::Out},
                       {"in-out", Ease::InOut},
                       {"back", Ease::Back},
                       {"bounce", Ease::Bounce}},
                      &Tween::ease);
  schema.Choice<Tween::Loop>(
      "loop", {{"repeat", Tween::Loop::Repeat}, {"ping-pong", Tween::Loop::PingPong}},
      &Tween::loop);
}

ZV_COMPONENT(TweenAlpha) {
  DescribeEnds(schema);
}

ZV_COMPONENT(TweenScale) {
  DescribeEnds(schema);
}

ZV_COMPONENT(TweenPosition) {
  DescribeEnds(schema);
}

ZV_COMPONENT(TweenRotation) {
  DescribeEnds(schema);
}

void Tween::Restart() {
  elapsed_ = 0;
  SetEnabled(true);
  // Shows the start at once, even while the delay runs, unless another tween is still at work on
  // the same value.
  if (delay == 0 || !FollowsAnother()) Apply(0);
}

void Tween::OnEnable() {
  if (autoplay) Restart();
}

void Tween::Update() {
  elapsed_ += Engine::DeltaTime();
  if (elapsed_ < delay) return;
  // No duration means a jump straight to the end.
  const float t = duration > 0 ? (elapsed_ - delay) / duration : 1;

  if (loop != Loop::No) {
    // Two durations are a full round of either loop, so the phase stays the same while the time
    // stays small.
    if (t >= 2) elapsed_ -= 2 * duration;
    // At t = 1.25 a repeat is at 0.25, and a ping-pong at 0.75 on its way back.
    Apply(Eased(ease,
                loop == Loop::Repeat ? std::fmod(t, 1.f) : 1 - std::abs(1 - std::fmod(t, 2.f))));
  } else if (t < 1) {
    Apply(Eased(ease, t));
  } else {
    Apply(1);
    // Stops before the handlers run, so that a Restart from one of them holds.
    Stop();
    // Taken first: a handler may play again and leave a callback for that end.
    Once<> callback = std::exchange(once_finished_, nullptr);
    finished_.Emit(GetNode());
    callback.Run();
  }
}

// A fade-out that waits behind a fade-in must not show its own start meanwhile.
bool Tween::FollowsAnother() const {
  for (const Tween* other : GetNode().GetAll<Tween>()) {
    // Only tweens listed before this one count, so two of a kind never wait for each other.
    if (other == this) break;
    if (typeid(*other) == typeid(*this) && other->IsPlaying()) return true;
  }
  return false;
}

}  // namespace zv
