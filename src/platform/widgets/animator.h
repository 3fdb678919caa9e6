#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace zv {

// One pose of one node at one time of an animator's state.
class Keyframe : public Component {
 private:
  friend class Animator;
  friend Reflect<Keyframe>;

  std::string state;
  std::string target;  // A path below the animator's node.
  float time = 0;      // In seconds. The keys of a target are written in order of time.
  std::optional<Vec2> pos;
  std::optional<Vec2> scale;
  std::optional<float> rotation;
  std::optional<float> alpha;
};

// Moves the nodes below it through named states, which are the keyframes attached to its node.
// A state lasts until its last key, and then emits "finished".
class Animator : public Component {
 public:
  // `normalized_time` is 0 at the state's start and 1 at its end.
  void Play(std::string_view state, float normalized_time = 0) {
    CrossFade(state, 0, normalized_time);
  }
  // Blends from the present pose over `fade` seconds. Called each frame, it follows smoothly.
  void CrossFade(std::string_view state, float fade, float normalized_time);
  const std::string& State() const { return state_; }

 private:
  friend Reflect<Animator>;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  UpdatePhase Phase() const override { return UpdatePhase::Tween; }

  float Length() const;
  void Pose(float weight);
  template <class Value>
  Value Blend(const Keyframe& key, std::optional<Value> Keyframe::*field, Value now,
              float weight) const;

  std::vector<Keyframe*> keys_;
  std::string first_state_;  // Played whenever the node is shown.
  Signal finished_;
  std::string state_;
  float time_ = 0;
  float fade_left_ = 0;
};

}  // namespace zv
