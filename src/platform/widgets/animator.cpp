/*
 * Plays keyframed states on the nodes below. CrossFade chooses a state and enables the component;
 * Update then poses the targets until the last key is reached and the fade is over, when it
 * disables itself and emits the signal. A fade stores no start pose, since each step moves the
 * nodes part of the way from where they are.
 */
#include "platform/widgets/animator.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/templates/schema.h"

namespace zv {

ZV_COMPONENT(Keyframe) {
  schema.SetForm(ComponentType::Form::Attached);
  ZV_PROPERTIES(state, target, time);
  schema.Property<Vec2>("pos", [](Keyframe& key, Vec2 value) { key.pos = value; });
  schema.Property<Vec2>("scale", [](Keyframe& key, Vec2 value) { key.scale = value; });
  schema.Property<float>("rotation", [](Keyframe& key, float value) { key.rotation = value; });
  schema.Property<float>("alpha", [](Keyframe& key, float value) { key.alpha = value; });
}

ZV_COMPONENT(Animator) {
  schema.SetForm(ComponentType::Form::Element);
  schema.Property("play", &Animator::first_state_);
  schema.Property("finished", &Animator::finished_);
}

void Animator::CrossFade(std::string_view state, float fade, float normalized_time) {
  state_ = state;
  // The state is set first because Length reads it. Half of a state of 2 seconds gives 1.
  time_ = normalized_time * Length();
  fade_left_ = fade;
  SetEnabled(true);
  if (fade == 0) Pose(1);
}

void Animator::Awake() {
  keys_ = GetNode().GetAll<Keyframe>();
  for (const Keyframe* key : keys_) GetNode().At(key->target);  // Throws when it is missing.
  SetEnabled(false);
}

void Animator::OnEnable() {
  if (!first_state_.empty()) Play(first_state_);
}

void Animator::Update() {
  const float seconds = Engine::DeltaTime();
  // Shares of what is left add up to an even fade: 0.3 seconds in frames of 0.1 give weights of
  // 1/3, 1/2 and 1.
  Pose(fade_left_ > seconds ? seconds / fade_left_ : 1);
  fade_left_ -= seconds;
  if (time_ >= Length() && fade_left_ <= 0) {
    // Disabled before the signal, so that a handler can play another state and leave it running.
    SetEnabled(false);
    finished_.Emit(GetNode());
    return;
  }
  time_ += seconds;
}

float Animator::Length() const {
  float length = 0;
  for (const Keyframe* key : keys_) {
    if (key->state == state_) length = std::max(length, key->time);
  }
  return length;
}

// Moves every target `weight` of the way to where the state has it now.
void Animator::Pose(float weight) {
  for (auto key = keys_.begin(); key != keys_.end(); ++key) {
    const auto same_track = [&](const Keyframe* other) {
      return other->state == state_ && other->target == (*key)->target;
    };
    // Lets only a target's first key in this state through, so that it is blended once a frame.
    if (std::ranges::find_if(keys_, same_track) != key) continue;
    Node& node = GetNode().At((*key)->target);
    node.SetLocalPosition(Blend(**key, &Keyframe::pos, node.LocalPosition(), weight));
    node.SetScale(Blend(**key, &Keyframe::scale, node.Scale(), weight));
    node.SetRotation(Blend(**key, &Keyframe::rotation, node.Rotation(), weight));
    node.SetAlpha(Blend(**key, &Keyframe::alpha, node.Alpha(), weight));
  }
}

// Looks only at keys that set this field, so fields may be keyed at different times. Relies on the
// keys being in order; outside their range the first or last value holds.
template <class Value>
Value Animator::Blend(const Keyframe& key, std::optional<Value> Keyframe::*field, Value now,
                      float weight) const {
  const Keyframe* before = nullptr;
  const Keyframe* after = nullptr;
  for (const Keyframe* other : keys_) {
    if (other->state != key.state || other->target != key.target || !(other->*field)) continue;
    if (!before || other->time <= time_) before = other;
    if (!after || after->time <= time_) after = other;
  }
  if (!before) return now;
  const float span = after->time - before->time;
  const float t = span > 0 ? (time_ - before->time) / span : 0;
  const Value from = *(before->*field);
  return now + (from + (*(after->*field) - from) * t - now) * weight;
}

}  // namespace zv
