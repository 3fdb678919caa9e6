#pragma once

#include "platform/base/once.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace zv {

enum class Ease { Linear, In, Out, InOut, Back, Bounce };

// Moves one value of its node over time. Unless the template says auto="false", it starts anew
// whenever the node is shown.
class Tween : public Component {
 public:
  enum class Loop { No, Repeat, PingPong };

  // Goes back to the beginning and plays forward.
  void Restart();
  // Leaves the value as it is.
  void Stop() { SetEnabled(false); }
  bool IsPlaying() const { return IsEnabled(); }
  // Runs at the next end only, after the template's "finished".
  void OnceFinished(Once<> callback) { once_finished_ = std::move(callback); }

  float duration = 0.3f;
  float delay = 0;
  Ease ease = Ease::InOut;
  Loop loop = Loop::No;
  bool autoplay = true;

 protected:
  // 0 is the start and 1 the end; some curves overshoot.
  virtual void Apply(float factor) = 0;

  void OnAttach() override { Stop(); }

 private:
  friend Reflect<Tween>;

  void OnEnable() override;
  void Update() override;
  UpdatePhase Phase() const override { return UpdatePhase::Tween; }
  bool FollowsAnother() const;

  float elapsed_ = 0;
  Signal finished_;
  Once<> once_finished_;
};

class TweenAlpha : public Tween {
 public:
  float from = 0;
  float to = 1;

 private:
  void Apply(float factor) override { GetNode().SetAlpha(from + (to - from) * factor); }
};

class TweenScale : public Tween {
 public:
  Vec2 from{1, 1};
  Vec2 to{1, 1};

 private:
  void Apply(float factor) override { GetNode().SetScale(from + (to - from) * factor); }
};

// In the parent's local units.
class TweenPosition : public Tween {
 public:
  Vec2 from{};
  Vec2 to{};

 private:
  void Apply(float factor) override { GetNode().SetLocalPosition(from + (to - from) * factor); }
};

// In degrees.
class TweenRotation : public Tween {
 public:
  float from = 0;
  float to = 0;

 private:
  void Apply(float factor) override { GetNode().SetRotation(from + (to - from) * factor); }
};

}  // namespace zv
