#pragma once

#include "platform/scene/component.h"

namespace zv {

// A parameter that takes a node, or a component for its node, by reference or by pointer.
class NodeRef {
 public:
  NodeRef(Node& node) : node_(node) {}
  NodeRef(Node* node) : node_(*node) {}
  NodeRef(const Component& component) : node_(component.GetNode()) {}
  NodeRef(const Component* component) : node_(component->GetNode()) {}

  Node& operator*() const { return node_; }
  Node* operator->() const { return &node_; }

 private:
  Node& node_;
};

}  // namespace zv
