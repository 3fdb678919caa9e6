#pragma once

#include <string>
#include <vector>

namespace zv {

class Node;

// What a template binds to an event, such as `click="ClickSort Deactivate(Menu)"`.
//
// Only names are kept. Each finds its target when the event happens: the nearest component, from
// the sender up, that has a handler of that name. So a binding cannot outlive its screen.
struct Signal {
  struct Binding {
    std::string handler;
    // The node to pass in place of the sender: the nearest one of this name or path.
    std::string argument;
  };

  // Handlers that every template has.
  static bool IsBuiltIn(const std::string& handler);

  void Emit(Node& sender) const;

  std::vector<Binding> bindings;
};

}  // namespace zv
