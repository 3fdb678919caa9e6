/*
 * Resolves the names in a binding when the event happens, walking from the sender towards the root
 * for both the argument and the handler. A binding that finds nothing is logged, and the next one
 * still runs.
 */
#include "platform/scene/signal.h"

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/templates/component_type.h"

namespace zv {
namespace {

Node* FindArgument(Node& sender, const std::string& name) {
  if (name.empty()) return &sender;
  for (Node* node = &sender; node; node = node->Parent()) {
    if (node->Name() == name) return node;
    // The node's own name is tried before the path below it, at each level.
    if (Node* found = node->Find(name)) return found;
  }
  return nullptr;
}

bool CallHandler(Node& sender, const std::string& name, Node& argument) {
  for (const Node* node = &sender; node; node = node->Parent()) {
    for (Component* component : node->GetAll<Component>()) {
      const ComponentType* type = ComponentType::Of(*component);
      if (const auto* handler = type ? type->FindHandler(name) : nullptr) {
        (*handler)(*component, argument);
        return true;
      }
    }
  }
  // Comes last, so a component's own handler named "Activate" wins over the built-in one.
  if (!Signal::IsBuiltIn(name)) return false;
  argument.SetActive(name == "Activate");
  return true;
}

}  // namespace

bool Signal::IsBuiltIn(const std::string& handler) {
  return handler == "Activate" || handler == "Deactivate";
}

void Signal::Emit(Node& sender) const {
  for (const Binding& binding : bindings) {
    // An earlier binding may have destroyed the sender, which drops the rest.
    if (sender.IsDestroyed()) return;
    Node* argument = FindArgument(sender, binding.argument);
    if (!argument || !CallHandler(sender, binding.handler, *argument)) {
      Log::Error("{}: nothing answers {}({})", sender.Path(), binding.handler, binding.argument);
    }
  }
}

}  // namespace zv
