#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace zv {

class Component;
class Node;
class ValueReader;

// What templates know about a class of component. Filled in by ZV_COMPONENT (schema.h).
struct ComponentType {
  using Handler = std::function<void(Component&, Node& sender)>;
  using Setter = std::function<void(Component&)>;

  // A field that `link="name"` points at a node or at one of its components.
  struct Link {
    std::string name;
    bool required = true;
    // False when the node has nothing of the field's type.
    std::function<bool(Component&, Node&)> set;
    std::function<std::vector<const Node*>(const Component&)> targets;
  };

  // An attribute. Its text is read once, when the template is loaded.
  struct Property {
    std::string name;
    std::function<Setter(const ValueReader&)> read;
  };

  // How a template writes it.
  enum class Form {
    Attribute,  // <Node component="Name">
    Element,    // <Name>, which makes a node
    Attached,   // <Name>, which joins the node of the enclosing element
  };

  static ComponentType& Register(std::string name, const std::type_info& type);
  static const ComponentType* Named(std::string_view name);
  static const ComponentType* Of(const std::type_info& type);
  static const ComponentType* Of(const Component& component);

  // These look in the base class too.
  const Handler* FindHandler(std::string_view wanted) const;
  const Property* FindProperty(std::string_view wanted) const;
  std::vector<const Link*> AllLinks() const;

  std::string name;
  const std::type_info* base = nullptr;
  Form form = Form::Attribute;
  std::function<std::unique_ptr<Component>()> create;  // None for an abstract class.
  // Known from the class, so that attaching one takes no type check.
  bool draws = false;
  bool listens = false;
  std::vector<Link> links;
  std::vector<Property> properties;
  std::vector<std::pair<std::string, Handler>> handlers;
};

}  // namespace zv
