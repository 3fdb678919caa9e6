/*
 * Stacks children by what they show, measured through their active descendants. Awake does it
 * once; call Reposition after later changes.
 */
#include "platform/widgets/table.h"

#include "platform/templates/schema.h"

namespace zv {
namespace {

// The areas of a node and of its active descendants, in its parent's units.
Rect Bounds(const Node& node) {
  Rect bounds = node.Area();
  for (const Node* child : node.Children()) {
    if (child->IsActive()) bounds = bounds.Union(Bounds(*child));
  }
  return node.ToParent().Apply(bounds);
}

}  // namespace

ZV_COMPONENT(Table) {
  schema.SetForm(ComponentType::Form::Element);
  schema.Property("gap", &Table::gap_);
}

void Table::Reposition() {
  Node& node = GetNode();
  float height = 0;
  for (const Node* child : node.Children()) {
    if (child->IsActive()) height += Bounds(*child).Size().y + gap_;
  }
  // Set before the top edge is read below, which depends on it. Heights of 40 and 60 with a gap of
  // 10 make 120, with half a gap at either end.
  node.SetSize({node.Size().x, height});

  float top = node.Area().max.y - gap_ / 2;
  for (Node* child : node.Children()) {
    if (!child->IsActive()) continue;
    const Rect bounds = Bounds(*child);
    // Shifts by the difference of the top edges, so the child's pivot doesn't matter.
    child->SetLocalPosition(child->LocalPosition() + Vec2{0, top - bounds.max.y});
    top -= bounds.Size().y + gap_;
  }
}

}  // namespace zv
