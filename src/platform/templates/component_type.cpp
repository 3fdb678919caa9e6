/*
 * Keeps one table of component classes, found by C++ type or by the name that templates use.
 * Registering makes an entry and returns it to be filled in; lookups give pointers into the table,
 * or null for a class without an entry. Searches for handlers and properties climb from a class
 * through its bases, so a derived class answers before its base.
 */
#include "platform/templates/component_type.h"

#include <map>
#include <typeindex>

#include "platform/scene/component.h"

namespace zv {
namespace {

// Filled before main() and constant afterwards.
struct Registry {
  // Map entries stay where they are as others are added, so pointers to them remain valid.
  std::map<std::type_index, ComponentType> by_type;
  std::map<std::string, const ComponentType*, std::less<>> by_name;
};

Registry& TheRegistry() {
  // Made on first use, since registrations run during static initialisation, whose order across
  // source files is not fixed.
  static Registry registry;
  return registry;
}

const ComponentType* BaseOf(const ComponentType& type) {
  return type.base ? ComponentType::Of(*type.base) : nullptr;
}

}  // namespace

ComponentType& ComponentType::Register(std::string name, const std::type_info& type) {
  ComponentType& registered = TheRegistry().by_type[type];
  registered.name = name;
  TheRegistry().by_name[std::move(name)] = &registered;
  return registered;
}

const ComponentType* ComponentType::Named(std::string_view name) {
  const auto found = TheRegistry().by_name.find(name);
  return found == TheRegistry().by_name.end() ? nullptr : found->second;
}

const ComponentType* ComponentType::Of(const std::type_info& type) {
  const auto found = TheRegistry().by_type.find(type);
  return found == TheRegistry().by_type.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
  return Of(typeid(component));
}

const ComponentType::Handler* ComponentType::FindHandler(std::string_view wanted) const {
  for (const ComponentType* type = this; type; type = BaseOf(*type)) {
    for (const auto& [handler_name, handler] : type->handlers) {
      if (handler_name == wanted) return &handler;
    }
  }
  return nullptr;
}

const ComponentType::Property* ComponentType::FindProperty(std::string_view wanted) const {
  for (const ComponentType* type = this; type; type = BaseOf(*type)) {
    for (const Property& property : type->properties) {
      if (property.name == wanted) return &property;
    }
  }
  return nullptr;
}

// A class's own links come before those of its base.
std::vector<const ComponentType::Link*> ComponentType::AllLinks() const {
  std::vector<const Link*> all;
  for (const ComponentType* type = this; type; type = BaseOf(*type)) {
    for (const Link& link : type->links) all.push_back(&link);
  }
  return all;
}

}  // namespace zv
