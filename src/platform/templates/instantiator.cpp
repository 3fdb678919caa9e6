/*
 * Turns a blueprint into live nodes in two passes. Build makes a node with its components and
 * links, then its children, so the owner of a link exists before the nodes that link to it. Once
 * the whole tree stands, components are woken, children before parents. Clone takes the same path,
 * so it repeats the template and not the node's present state.
 */
#include "platform/templates/instantiator.h"

#include <algorithm>
#include <array>

#include "platform/scene/component.h"
#include "platform/scene/drawable.h"
#include "platform/templates/template_error.h"

namespace zv {

Node& Node::Clone(Node& parent) const {
  if (!blueprint_) throw std::logic_error(Path() + " is not from a template");
  return Instantiator::Instantiate(*blueprint_, parent);
}

Node& Instantiator::Instantiate(const Blueprint& blueprint, Node& parent) {
  Node& node = Build(blueprint, parent, 0);
  node.RefreshShown();
  Wake(node);
  return node;
}

Node& Instantiator::Build(const Blueprint& blueprint, Node& parent, int level) {
  Node& node = parent.Adopt(std::make_unique<Node>(parent.scene_, blueprint.name));
  node.blueprint_ = &blueprint;
  node.active_ = blueprint.active;
  node.depth_ = blueprint.depth;
  node.alpha_ = blueprint.alpha;
  node.size_ = blueprint.size;
  node.pivot_ = blueprint.pivot;
  node.rotation_ = blueprint.rotation;
  node.local_.origin = blueprint.position;
  node.SetScale(blueprint.scale);  // Which tells the parent that this moved.
  // Grown one by one, each vector would be allocated again and again.
  node.children_.reserve(blueprint.children.size());
  node.components_.reserve(blueprint.components.size());

  for (const Blueprint::ComponentPlan& plan : blueprint.components) {
    std::unique_ptr<Component> made = plan.type->create();
    Drawable* drawable = plan.type->draws ? static_cast<Drawable*>(made.get()) : nullptr;
    Component& component = node.Attach(std::move(made), drawable, plan.type->listens);
    for (const ComponentType::Setter& set : plan.setters) set(component);
    // Done before the next component is attached, so that a link to a component type finds this
    // one even if a later one has the same type.
    Link(plan.links, node, level);
  }
  Link(blueprint.links, node, level);
  for (const Blueprint& child : blueprint.children) Build(child, node, level + 1);
  return node;
}

// Levels count from the node being instantiated. A child at level 1 with levels_up 1 reaches the
// root; cloned by itself it is at level 0, and that link is skipped.
void Instantiator::Link(const std::vector<Blueprint::LinkTo>& links, Node& node, int level) {
  for (const Blueprint::LinkTo& link : links) {
    // A clone leaves alone the links that point at its original from outside.
    if (link.levels_up > level) continue;
    const Node* owner = &node;
    for (int i = 0; i < link.levels_up; ++i) owner = owner->parent_;
    // The index comes from the blueprint, so a node's components must stay in the order of its
    // plans while it is built.
    if (!link.field->set(*owner->components_[link.component], node)) {
      throw TemplateError(node.blueprint_->place, link.field->name + " needs another element");
    }
  }
}

void Instantiator::Wake(Node& node) {
  // A copy, because waking may clone or move nodes; on the stack, as most nodes have few children.
  constexpr std::size_t kFew = 16;
  const std::size_t count = node.children_.size();
  if (count <= kFew) {
    std::array<Node*, kFew> few;
    std::ranges::copy(node.children_, few.begin());
    for (std::size_t i = 0; i < count; ++i) Wake(*few[i]);
  } else {
    for (Node* child : std::vector(node.children_)) Wake(*child);
  }
  // Waking may add components, so the loop uses an index and reads the size anew each time.
  for (std::size_t i = 0; i < node.components_.size(); ++i) node.Wake(*node.components_[i]);
}

}  // namespace zv
