#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "platform/templates/blueprint.h"

namespace zv {

// Makes the nodes of a blueprint: first all of them with their links, then it wakes them.
class Instantiator {
 public:
  // The blueprint must outlive the nodes.
  static Node& Instantiate(const Blueprint& blueprint, Node& parent);

 private:
  static Node& Build(const Blueprint& blueprint, Node& parent, int level);
  static void Link(const std::vector<Blueprint::LinkTo>& links, Node& node, int level);
  static void Wake(Node& node);
};

}  // namespace zv
