#include "frame/transform_util.h"

#include <stdexcept>

#include "platform/engine.h"
#include "platform/widgets/label.h"
#include "platform/widgets/tween.h"

namespace zv::TransformUtil {
namespace {

// The pop of a scene that names none.
constexpr Vec2 kPopScale{1.18f, 1.18f};
constexpr float kPopSeconds = 0.18f;

struct Pop {
  Handle<TweenScale> model;
};

template <class T>
T& Need(const Node& object, std::string_view what) {
  T* component = object.Get<T>();
  if (!component) throw std::logic_error(object.Path().append(" has no ").append(what));
  return *component;
}

TweenScale& ScaleTweenOf(Node& object) {
  if (auto* tween = object.Get<TweenScale>()) return *tween;
  auto& added = object.Add<TweenScale>();
  added.autoplay = false;
  return added;
}

}  // namespace

void PlayerTweenScale(NodeRef object) {
  const TweenScale* model = Engine::Local<Pop>().model.Get();
  TweenScale& tween = ScaleTweenOf(*object);
  tween.from = model ? model->from : kPopScale;
  tween.to = model ? model->to : Vec2{1, 1};
  tween.duration = model ? model->duration : kPopSeconds;
  tween.ease = model ? model->ease : Ease::Out;
  tween.Restart();
}

void SetGlobalTweenScale(TweenScale& tween) {
  Engine::Local<Pop>().model = &tween;
}

void PlayerTweener(NodeRef object) {
  Need<Tween>(*object, "tween").Restart();
}

void PlayerTweener(NodeRef object, Once<> on_finished) {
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
