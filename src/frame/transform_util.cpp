/*
 * Helpers that play tweens, set label texts and hide children on a given node. Those that need one
 * particular component fetch it through Need, which throws with the node's path when it is absent.
 * PlayerAllTweener accepts a node without tweens, and PlayerTweenScale adds its own.
 */
#include "frame/transform_util.h"

#include <stdexcept>

#include "frame/overlay/ui_common.h"
#include "platform/widgets/label.h"
#include "platform/widgets/tween.h"

namespace zv::TransformUtil {
namespace {

template <class T>
T& Need(const Node& object, std::string_view what) {
  T* component = object.Get<T>();
  if (!component) throw std::logic_error(object.Path().append(" has no ").append(what));
  return *component;
}

TweenScale& ScaleTweenOf(Node& object) {
  if (auto* tween = object.Get<TweenScale>()) return *tween;
  auto& added = object.Add<TweenScale>();
  // PlayerTweenScale fills in the values and starts it, so it must not start by itself.
  added.autoplay = false;
  return added;
}

}  // namespace

void PlayerTweenScale(NodeRef object) {
  // Copied on each call, so a change to the shared model shows at the next pop.
  const TweenScale& model = *UI_Common::Inst().GlobalTweenScale;
  TweenScale& tween = ScaleTweenOf(*object);
  tween.from = model.from;
  tween.to = model.to;
  tween.duration = model.duration;
  tween.ease = model.ease;
  tween.Restart();
}

void PlayerTweener(NodeRef object) {
  Need<Tween>(*object, "tween").Restart();
}

void PlayerTweener(NodeRef object, Once<> on_finished) {
  // Registered before the restart, so the callback is in place however soon the tween ends.
  Need<Tween>(*object, "tween").OnceFinished(std::move(on_finished));
  PlayerTweener(object);
}

void PlayerAllTweener(NodeRef object) {
  for (Tween* tween : object->GetAll<Tween>()) tween->Restart();
}

void SetLabelText(NodeRef object, std::string_view text) {
  Need<Label>(*object, "label").SetText(text);
}

void SetLabelText(NodeRef object, int string_id) {
  Need<Label>(*object, "label").SetString(string_id);
}

void HideAllChilds(NodeRef parent) {
  for (Node* child : parent->Children()) child->SetActive(false);
}

}  // namespace zv::TransformUtil
