#pragma once

#include <functional>
#include <memory>

#include "platform/scene/node.h"

namespace zv {

class Task;

// Befriended by a component to let templates reach its private members: templates/schema.h.
template <class T>
struct Reflect;

// The order of the frame steps within one frame.
enum class UpdatePhase { Root, Normal, Tween };

// Behaviour on a node, which owns it.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Node& GetNode() const { return *node_; }
  void SetActive(bool active) { node_->SetActive(active); }
  bool IsActive() const { return node_->IsActive(); }
  Vec2 WorldPosition() const { return node_->WorldPosition(); }

  // Switches the frame step.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

  // Removes this component alone; Node::Destroy removes the whole object.
  void DestroyComponent();
  bool IsDestroyed() const { return destroyed_; }
  const std::shared_ptr<Life>& GetLife() const { return node_->GetLife(); }

  // A callback that does nothing once this component is destroyed: for windows, timers and tweens.
  // `Weak(&Row::Confirm, id)` puts `id` before the arguments of the call.
  template <class Self, class Result, class... Params, class... Bound>
  auto Weak(Result (Self::*method)(Params...), Bound... bound) {
    return Weak(std::bind_front(method, static_cast<Self*>(this), std::move(bound)...));
  }
  template <class Function>
  requires std::is_class_v<Function>
  auto Weak(Function function) {
    return [self = Handle<Component>(this), function](auto&&... args) {
      if (self) function(std::forward<decltype(args)>(args)...);
    };
  }

  // A callback that runs even after this component was destroyed: for the answers of the server.
  // It keeps the dead objects in memory; ask IsDestroyed() before showing or closing anything.
  template <class Self, class Result, class... Params, class... Bound>
  auto Keep(Result (Self::*method)(Params...), Bound... bound) {
    return Keep(std::bind_front(method, static_cast<Self*>(this), std::move(bound)...));
  }
  template <class Function>
  requires std::is_class_v<Function>
  auto Keep(Function function) {
    return [remains = node_->KeepInMemory(), function](auto&&... args) {
      function(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  // The task goes on while the node is hidden, and ends when this component is destroyed.
  void StartTask(Task task);

  // Put on its node; no link is set yet.
  virtual void OnAttach() {}
  // Made, shown or not. Links are set, and everything below its node is awake already.
  virtual void Awake() {}
  // Its node came into, or went out of, the shown part of the scene.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Before the first frame step.
  virtual void Start() {}
  // The frame step, while shown and enabled. Components without one cost nothing in a frame.
  virtual void Update() { has_frame_step_ = false; }
  virtual UpdatePhase Phase() const { return UpdatePhase::Normal; }
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Scene;

  bool WantsFrames() const { return has_frame_step_ && enabled_ && shown_; }
  void SetShown(bool shown);
  void Schedule();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool shown_ = false;
  bool started_ = false;
  bool scheduled_ = false;
  bool has_frame_step_ = true;
  bool destroyed_ = false;
};

template <class T>
T* Node::Matching(Component& component) const {
  T* found = dynamic_cast<T*>(&component);
  return found && (destroyed_ || !component.IsDestroyed()) ? found : nullptr;
}

template <class T>
T* Node::Get() const {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (T* found = Matching<T>(*components_[i])) return found;
  }
  return nullptr;
}

template <class T>
T* Node::GetLast() const {
  for (std::size_t i = components_.size(); i-- > 0;) {
    if (T* found = Matching<T>(*components_[i])) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetAll() const {
  std::vector<T*> all;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (T* found = Matching<T>(*components_[i])) all.push_back(found);
  }
  return all;
}

}  // namespace zv
