#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace zv {

// A shown node as a script sees it.
struct NodeView {
  Node* node = nullptr;
  int parent = -1;  // Its place in the list.
  Rect area;        // In the design space.
  std::optional<std::string> text;
  std::optional<std::string> sprite;
  std::vector<std::string> links;  // The fields that point at it, the nearest owner's first.
  std::vector<std::string> handlers;
};

// Every shown node of the current engine, parents first.
std::vector<NodeView> ViewScene();

// The shown nodes that a query finds, in the order of the tree. A query is steps joined by "/",
// each looked for at any depth below the last: a node's name, a field that links it, "@Handler",
// "=text" or "#sprite". "[2]" after a step keeps its third match only.
//
//   "ConfirmWindow/Yes"   "UI_Daily/_items[0]/_title"   "@ClickToStart"
std::vector<NodeView> QueryScene(std::string_view query);

}  // namespace zv
