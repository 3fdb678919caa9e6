/*
 * Links nodes into a tree, passes visibility and destruction down it, and caches what painting
 * asks for. Changes to place, size or children mark the caches stale, often up through the
 * parents, and the const look-ups DrawOrder, Reach and Strips remake them on demand. A child is
 * adopted first and has its shown state refreshed after, since that state depends on the parent.
 * Destroying marks the whole subtree at once, but the scene detaches it only at the end of the
 * frame.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "platform/scene/child_strips.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace zv {
namespace {

// A node with more children than this is not worth a reach: those are tested one by one.
constexpr std::size_t kMostChildrenReached = 16;
// Below this, walking the children costs less than looking them up.
constexpr std::size_t kFewestChildrenCut = 64;

}  // namespace

Node::Node(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

Node::~Node() {
  // Handles share this record, so they read as none even when the node is deleted without Destroy.
  if (life_) life_->destroyed = true;
  for (const Node* child : children_) delete child;
}

Node& Node::AddChild(std::string name) {
  Node& child = Adopt(std::make_unique<Node>(scene_, std::move(name)));
  // A node starts hidden, so this is what shows it when its new parent is shown.
  child.RefreshShown();
  return child;
}

void Node::SetParent(Node& parent) {
  if (destroyed_ || parent.destroyed_) return;
  parent.Adopt(Detach());
  RefreshShown();
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Node* child : children_) {
    // Destroyed children are passed over, unless this node is destroyed too and its dead tree is
    // being searched. For "Menu/List" the first child named "Menu" is chosen and searched for
    // "List"; a second "Menu" is not tried if that fails.
    if (child->name_ != path.substr(0, slash) || (child->destroyed_ && !destroyed_)) continue;
    return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Node& Node::At(std::string_view path) const {
  Node* node = Find(path);
  if (!node) ThrowMissing(path);
  return *node;
}

std::string Node::Path() const {
  // The root's name is left out: a node right below it gives "Menu", and a child of that gives
  // "Menu/List".
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::SetActive(bool active) {
  active_ = active;
  RefreshShown();
}

void Node::Destroy() {
  if (destroyed_) return;
  active_ = false;  // It is among its parent's children until it is buried, but takes no room.
  scene_.BuryAtEndOfFrame(*this);
  MarkDestroyed();
}

const std::shared_ptr<Life>& Node::GetLife() const {
  // Made on first request, so it must take over a destruction that has already happened.
  if (!life_) life_ = std::make_shared<Life>(Life{destroyed_});
  return life_;
}

std::shared_ptr<Remains> Node::KeepInMemory() {
  // Callers share one record while any of them holds it.
  std::shared_ptr<Remains> remains = GetLife()->remains.lock();
  if (remains) return remains;

  const Node* top = this;
  while (top->parent_) top = top->parent_;
  // The top node of a living tree has no burial pointer, so the record starts empty and
  // Scene::HandOverRemains fills it at burial. In a buried tree the pointer yields the owner right
  // away.
  remains = std::make_shared<Remains>(Remains{top->buried_as_.lock()});
  life_->remains = remains;
  return remains;
}

void Node::SetScale(Vec2 scale) {
  scale_ = scale;
  RefreshAxes();
}

void Node::SetRotation(float degrees) {
  rotation_ = degrees;
  RefreshAxes();
}

Transform Node::ToDesignSpace() const {
  return parent_ ? parent_->ToDesignSpace() * local_ : local_;
}

Vec2 Node::WorldPosition() const {
  // Carries one point up through the parents, which spares joining their whole transforms.
  Vec2 position = local_.origin;
  for (const Node* node = parent_; node; node = node->parent_) {
    position = node->local_.Apply(position);
  }
  return position / kLocalUnitsPerWorldUnit;
}

void Node::SetWorldPosition(Vec2 position) {
  position *= kLocalUnitsPerWorldUnit;
  local_.origin = parent_ ? parent_->ToDesignSpace().Unapply(position) : position;
  Moved();
}

void Node::SetDepth(int depth) {
  if (depth == depth_) return;
  depth_ = depth;
  if (!parent_) return;
  parent_->draw_order_stale_ = true;
  parent_->children_moved_ = true;
}

const std::vector<Node*>& Node::DrawOrder() const {
  if (draw_order_stale_) {
    draw_order_stale_ = false;
    draw_order_.clear();
    // An empty draw_order_ means the children already stand in order, so no copy is kept. Depths
    // 0, 0, 1 need none; 1, 0, 0 do, and the stable sort leaves the two equal ones in sibling
    // order.
    if (!std::ranges::is_sorted(children_, {}, &Node::depth_)) {
      draw_order_ = children_;
      std::ranges::stable_sort(draw_order_, {}, &Node::depth_);
    }
  }
  return draw_order_.empty() ? children_ : draw_order_;
}

const Rect* Node::Reach() const {
  if (std::exchange(reach_stale_, false)) {
    // A drawable without an area may draw anywhere.
    reach_bounded_ =
        children_.size() <= kMostChildrenReached && !(drawable_ && (size_.x == 0 || size_.y == 0));
    reach_ = Area();
    for (std::size_t i = 0; i < children_.size() && reach_bounded_; ++i) {
      const Node& child = *children_[i];
      // A hidden child adds nothing. When it is shown, Moved reports it to this node.
      if (!child.shown_) continue;
      const Rect* below = child.Reach();
      // One child without a bound leaves this node without one, and the loop ends there.
      reach_bounded_ = below != nullptr;
      if (below) reach_ = reach_.Union(child.local_.Apply(*below));
    }
  }
  return reach_bounded_ ? &reach_ : nullptr;
}

// A reach only grows while it is known: a child that breathes or sways would otherwise have it
// made again in every frame, from nodes that painting would not have to visit.
void Node::ChildMoved(const Node& child) {
  // A stale child is measured here only if it has no children, when its own area is enough. With
  // children, it could mean walking a whole subtree, so the parents are marked stale instead.
  const bool known =
      !reach_stale_ && reach_bounded_ && (!child.reach_stale_ || child.children_.empty());
  const Rect* below = known ? child.Reach() : nullptr;
  if (!below) return MarkReachStale();
  const Rect box = child.local_.Apply(*below);
  // Growth is passed up only when there is some. A reach from 0 to 100 grows to 110 for a child
  // now at 90 to 110, and stays at 110 when the child goes back.
  if (reach_.Union(box) == reach_) return;
  reach_ = reach_.Union(box);
  if (parent_) parent_->ChildMoved(*this);
}

const ChildStrips* Node::Strips() const {
  if (children_.size() < kFewestChildrenCut) return nullptr;
  // The first look after a movement only clears the flag. Strips are built on the next look if
  // nothing has moved between the two, so children in constant motion do not cause a rebuild each
  // time.
  if (std::exchange(children_moved_, false)) {
    cut_ = Cut::Unknown;
    return nullptr;
  }
  if (cut_ == Cut::Unknown) {
    if (!strips_) strips_ = std::make_unique<ChildStrips>();
    // A refusal is remembered as well, and not tried again until the children change.
    cut_ = strips_->Build(DrawOrder()) ? Cut::Done : Cut::Impossible;
  }
  return cut_ == Cut::Done ? strips_.get() : nullptr;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  // A child added to a destroyed node counts as destroyed from the start and is never shown.
  child->destroyed_ = destroyed_;
  draw_order_stale_ = true;
  children_moved_ = true;
  if (parent_) parent_->children_moved_ = true;  // This may have been drawn as a leaf.
  MarkReachStale();
  return *children_.emplace_back(child.release());
}

std::unique_ptr<Node> Node::Detach() {
  // Needs a parent. The returned pointer becomes the owner, so dropping it deletes the node and
  // all below it.
  parent_->MarkReachStale();
  std::erase(parent_->children_, this);
  parent_->draw_order_stale_ = true;
  parent_->children_moved_ = true;
  parent_ = nullptr;
  return std::unique_ptr<Node>(this);
}

Component& Node::Attach(std::unique_ptr<Component> component, Drawable* drawable, bool listens) {
  Component& attached = components_.Add(std::move(component));
  attached.node_ = this;
  // On a destroyed node the component is born destroyed: Wake still calls Awake, but SetShown then
  // does nothing.
  attached.destroyed_ = destroyed_;
  if (drawable) {
    drawable_ = drawable;
    // A drawable on a node without an area takes away the bound of its reach.
    MarkReachStale();
  }
  if (listens) has_pointer_listener_ = true;
  attached.OnAttach();
  return attached;
}

Component& Node::Components::Add(std::unique_ptr<Component> component) {
  if (!first_) {
    first_ = std::move(component);
    return *first_;
  }
  return *rest_.emplace_back(std::move(component));
}

void Node::Components::reserve(std::size_t count) {
  // One component lives in first_, so a count of 5 reserves 4.
  if (count > 1) rest_.reserve(count - 1);
}

void Node::Wake(Component& component) {
  if (component.awake_) return;
  // Set before the call, so that Awake may itself show, hide or destroy the component and have its
  // hooks run.
  component.awake_ = true;
  component.Awake();
  component.SetShown(shown_);
}

// The loops count, because a component may add others or make children while it is told.
void Node::RefreshShown() {
  const bool shown = active_ && !destroyed_ && (parent_ ? parent_->shown_ : true);
  // What lies below depends on this node only through shown_, so an unchanged value ends the walk.
  if (shown == shown_) return;
  shown_ = shown;
  Moved();
  // Reads the member, not the local: if a hook switches the node again, the remaining components
  // get the newest state.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->SetShown(shown_);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshShown();
}

void Node::MarkDestroyed() {
  // Set before the components are told, so handles to this node already read as none in their
  // OnDisable and OnDestroy. The children are marked after that.
  destroyed_ = true;
  shown_ = false;
  if (parent_) parent_->MarkReachStale();
  if (life_) life_->destroyed = true;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->DestroyComponent();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->MarkDestroyed();
}

void Node::RefreshAxes() {
  const float radians = rotation_ * (std::numbers::pi_v<float> / 180);
  // For 90 degrees the direction is about (0, 1), so x_axis points up and y_axis points left, each
  // with its own scale.
  const Vec2 direction = rotation_ == 0 ? Vec2{1, 0} : Vec2{std::cos(radians), std::sin(radians)};
  local_.x_axis = direction * scale_.x;
  local_.y_axis = Vec2{-direction.y, direction.x} * scale_.y;
  Moved();
}

void Node::ThrowMissing(std::string_view path) const {
  throw std::logic_error(Path() + " has nothing suitable at " + std::string(path));
}

}  // namespace zv
