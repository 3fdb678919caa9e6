/*
 * Turns the shown and enabled state into hook calls and a place on the scene's frame list;
 * Scene::RunPhase takes it off again.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"

namespace zv {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Schedule();
}

void Component::DestroyComponent() {
  if (destroyed_) return;
  // Must come before the flag, because SetShown ignores a destroyed component and OnDisable would
  // be lost.
  SetShown(false);
  destroyed_ = true;
  if (awake_) OnDestroy();
}

void Component::StartTask(Task task) {
  node_->GetScene().Tasks().Start(*this, std::move(task));
}

void Component::SetShown(bool shown) {
  if (shown == shown_ || !awake_ || destroyed_) return;
  shown_ = shown;
  Schedule();
  shown ? OnEnable() : OnDisable();
}

void Component::Schedule() {
  if (WantsFrames() && !scheduled_) node_->GetScene().Schedule(*this);
}

}  // namespace zv
