#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/handle.h"

namespace zv {

struct Blueprint;
class ChildStrips;
class Component;
class Drawable;
class PointerListener;
class Scene;

// An object of the scene. It owns its children and its components.
class Node {
 public:
  Node(Scene& scene, std::string name);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene& GetScene() const { return scene_; }

  // Hierarchy.
  Node* Parent() const { return parent_; }
  const std::vector<Node*>& Children() const { return children_; }
  Node& AddChild(std::string name);
  // Makes this the last child of `parent`, keeping its local transform.
  void SetParent(Node& parent);
  // Names joined by "/". `Find` gives none where `At` throws.
  Node* Find(std::string_view path) const;
  Node& At(std::string_view path) const;
  std::string Path() const;
  // Whether this is `ancestor` or lies below it.
  bool IsWithin(const Node& ancestor) const;
  // A fresh copy under `parent`, as the template describes this node. Its links point into itself.
  Node& Clone(Node& parent) const;

  // Components. The templates are defined in component.h.
  template <class T>
  T* Get() const;
  template <class T>
  std::vector<T*> GetAll() const;
  // The component of the node at `path`; throws when there is none.
  template <class T>
  T& At(std::string_view path) const {
    T* component = At(path).Get<T>();
    if (!component) ThrowMissing(path);
    return *component;
  }
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    Drawable* drawable = nullptr;
    if constexpr (std::is_base_of_v<Drawable, T>) drawable = made.get();
    Component& component = Attach(std::move(made), drawable, std::is_base_of_v<PointerListener, T>);
    Wake(component);
    return static_cast<T&>(component);
  }

  // Activation and life.
  void SetActive(bool active);
  bool IsActive() const { return active_; }
  // Active, below active nodes only, and not destroyed.
  bool IsShown() const { return shown_; }
  // Takes effect at once; the memory goes at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }
  const std::shared_ptr<Life>& GetLife() const;
  std::shared_ptr<Remains> KeepInMemory();

  // Transform, in the parent's local units.
  Vec2 LocalPosition() const { return local_.origin; }
  void SetLocalPosition(Vec2 position) {
    local_.origin = position;
    Moved();
  }
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  // In degrees, anticlockwise.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees);
  const Transform& ToParent() const { return local_; }
  Transform ToDesignSpace() const;
  // In world units.
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);

  // The area that is drawn on and that takes taps. The pivot is where in it the position lies,
  // from (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) {
    size_ = size;
    Resized();
  }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Resized();
  }
  Rect Area() const { return {-pivot_ * size_, (1.f - pivot_) * size_}; }

  // Drawing. Alpha multiplies down the tree. Siblings are drawn by depth, then in order.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  int Depth() const { return depth_; }
  void SetDepth(int depth);
  const std::vector<Node*>& DrawOrder() const;

 private:
  template <class>
  friend class Schema;
  friend class Instantiator;
  friend class Painter;
  friend class Panel;
  friend class PointerRouter;
  friend class Scene;

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  // The caller knows the component's class, and so whether it draws or answers the pointer.
  Component& Attach(std::unique_ptr<Component> component, Drawable* drawable, bool listens);
  // The last of GetAll, without making the list.
  template <class T>
  T* GetLast() const;
  // The component as a T, unless it is destroyed and this is not.
  template <class T>
  T* Matching(Component& component) const;
  void Wake(Component& component);
  void RefreshShown();
  void MarkDestroyed();
  void RefreshAxes();
  // At least the area of this node and of all shown below it, in its local units; none when
  // something below may draw anywhere, or when there is too much below to keep track of.
  const Rect* Reach() const;
  // Where the children lie, once they have kept still since the last look; none for a node with
  // few children, or with children that cannot be cut into strips.
  const ChildStrips* Strips() const;
  // For whatever moves, turns, scales, shows or hides this node within its parent.
  void Moved() {
    if (!parent_) return;
    parent_->children_moved_ = true;
    parent_->ChildMoved(*this);
  }
  void ChildMoved(const Node& child);
  // For whatever changes this node's own area, from which all below it is measured.
  void Resized() {
    if (parent_) parent_->children_moved_ = true;
    MarkReachStale();
  }
  // Whatever changes the reach of a node changes that of all above it.
  void MarkReachStale() {
    for (Node* node = this; node && !node->reach_stale_; node = node->parent_) {
      node->reach_stale_ = true;
    }
  }
  [[noreturn]] void ThrowMissing(std::string_view path) const;

  // What drawing reads comes first, to share a cache line.
  Transform local_;
  Vec2 size_{};
  Vec2 pivot_{0.5f, 0.5f};
  float alpha_ = 1;
  bool active_ = true;
  bool shown_ = false;
  bool destroyed_ = false;
  bool clips_ = false;
  bool batches_ = false;
  bool has_pointer_listener_ = false;
  mutable bool draw_order_stale_ = false;
  int depth_ = 0;
  Drawable* drawable_ = nullptr;
  std::vector<Node*> children_;  // Owned.
  mutable std::vector<Node*> draw_order_;
  mutable bool reach_stale_ = true;
  mutable bool reach_bounded_ = false;
  mutable Rect reach_;
  mutable bool children_moved_ = true;
  enum class Cut : std::uint8_t { Unknown, Done, Impossible };
  mutable Cut cut_ = Cut::Unknown;
  mutable std::unique_ptr<ChildStrips> strips_;

  Scene& scene_;
  Node* parent_ = nullptr;
  std::string name_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  // Most nodes have one component, which is kept here without a heap block of its own.
  class Components {
   public:
    std::size_t size() const { return first_ ? 1 + rest_.size() : 0; }
    Component* operator[](std::size_t i) const {
      return i == 0 ? first_.get() : rest_[i - 1].get();
    }
    Component& Add(std::unique_ptr<Component> component);
    void reserve(std::size_t count);

   private:
    std::vector<std::unique_ptr<Component>> rest_;
    std::unique_ptr<Component> first_;  // Destroyed before the others, as in a vector.
  };
  Components components_;
  const Blueprint* blueprint_ = nullptr;
  mutable std::shared_ptr<Life> life_;
  std::weak_ptr<Node> buried_as_;  // Set on the top node of a destroyed tree.
};

}  // namespace zv
