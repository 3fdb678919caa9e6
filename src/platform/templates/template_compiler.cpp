/*
 * Compiles an element tree into a Blueprint, and reports unknown names and missing links as a
 * TemplateError with their place. Compile calls itself for child elements and keeps the blueprints
 * from the root down to the current one in open_, against which links, handlers and values
 * relative to the parent are resolved. For each element it plans the components, reads the
 * attributes, takes in attached components and children, and finally checks the links.
 */
#include "platform/templates/template_compiler.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/render/assets.h"
#include "platform/templates/template_error.h"

namespace zv {
namespace {

using Form = ComponentType::Form;

// Null also when the class is registered with another form. AddComponent then reports an unknown
// element, while Compile goes on to treat the child as a node of its own.
const ComponentType* TypeOfForm(std::string_view name, Form form) {
  const ComponentType* type = ComponentType::Named(name);
  return type && type->form == form ? type : nullptr;
}

// The y axis points up, so "top" has y = 1. Text that is none of these words is read as a Vec2.
Vec2 ReadPivot(const ValueReader& value) {
  static constexpr std::pair<std::string_view, Vec2> kPivots[] = {
      {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
  for (const auto& [name, pivot] : kPivots) {
    if (name == value.Text()) return pivot;
  }
  return value.As<Vec2>();
}

}  // namespace

Blueprint TemplateCompiler::Compile(const Element& element) {
  open_.push_back({Blueprint{element.place, element.tag}});
  AddComponents(element);
  for (const Element::Attribute& attribute : element.attributes) {
    // Node attributes come first, so a component's property called "size", say, cannot be set from
    // here, only on an attached element.
    if (!ReadNodeAttribute(attribute)) ReadProperty(attribute, 0);
  }
  if (const Element::Attribute* dock = element.Find("dock")) {
    // Added after the loop, so that "pos" is an offset from the dock whatever the order of the
    // attributes. In a parent of size 200 by 100 with its pivot at the centre, "top-right" adds (1
    // - 0.5) * 200 = 100 and (1 - 0.5) * 100 = 50.
    Current().position += (ReadPivot(Reader(*dock)) - Parent(*dock).pivot) * Parent(*dock).size;
  }
  for (const Element& child : element.children) {
    if (const ComponentType* attached = TypeOfForm(child.tag, Form::Attached)) {
      AddAttached(child, *attached);
    } else {
      // Current() is evaluated before Compile pushes onto open_, so the elements of open_ must
      // stay in place while it grows.
      Current().children.push_back(Compile(child));
    }
  }
  // Has to wait until here, because attached components and descendants may supply the links.
  CheckAllLinked();
  Blueprint blueprint = std::move(Current());
  open_.pop_back();
  return blueprint;
}

// The order matters, as ReadProperty gives an attribute to the first component that knows it: the
// element's own, then the listed ones, then Touchable.
void TemplateCompiler::AddComponents(const Element& element) {
  if (element.tag != "Node") {
    AddComponent(TypeOfForm(element.tag, Form::Element), "element " + element.tag, element.place);
  }
  if (const Element::Attribute* names = element.Find("component")) {
    for (const std::string& name : Reader(*names).As<std::vector<std::string>>()) {
      AddComponent(ComponentType::Named(name), "component " + name, names->place);
      // With several components the last one names the node, unless a "name" attribute, read
      // later, replaces it.
      Current().name = name;
    }
  }
  // Any element answers the pointer once it has an attribute such as "click".
  const ComponentType* touchable = ComponentType::Named("Touchable");
  const auto is_touch = [&](const auto& attribute) {
    // Touchable must be registered before a template is compiled.
    return touchable->FindProperty(attribute.name);
  };
  if (std::ranges::any_of(element.attributes, is_touch))
    Current().components.push_back({touchable});
}

void TemplateCompiler::AddComponent(const ComponentType* type, std::string_view name,
                                    const std::string& place) {
  // A class that cannot be default-constructed is registered without a create function, and is
  // refused here like an unknown one.
  if (!type || !type->create) throw TemplateError(place, fmt::format("unknown {}", name));
  Current().components.push_back({type});
}

void TemplateCompiler::AddAttached(const Element& element, const ComponentType& type) {
  if (!element.children.empty()) throw TemplateError(element.place, type.name + " has no children");
  // The new component's index. Passing it to ReadProperty keeps the attributes from reaching
  // components added earlier.
  const std::size_t index = Current().components.size();
  AddComponent(&type, type.name, element.place);
  for (const Element::Attribute& attribute : element.attributes) {
    if (attribute.name == "link") {
      Current().components[index].links = ReadLinks(attribute);
    } else {
      ReadProperty(attribute, index);
    }
  }
}

// False sends the attribute on to the components. "component" and "dock" count as read because
// AddComponents and Compile deal with them. A parent's attributes are all read before its children
// are compiled, so size="parent" copies a final value.
bool TemplateCompiler::ReadNodeAttribute(const Element::Attribute& attribute) {
  const std::string& name = attribute.name;
  const ValueReader value = Reader(attribute);
  Blueprint& node = Current();
  // clang-format off
  if (name == "name") node.name = attribute.value;
  else if (name == "pos") node.position = value.As<Vec2>();
  else if (name == "scale") node.scale = value.As<Vec2>();
  else if (name == "rotation") node.rotation = value.As<float>();
  else if (name == "size") node.size = value.Text() == "parent" ? Parent(attribute).size : value.As<Vec2>();
  else if (name == "pivot") node.pivot = ReadPivot(value);
  else if (name == "alpha") node.alpha = value.As<float>();
  else if (name == "depth") node.depth = value.As<int>();
  else if (name == "active") node.active = value.As<bool>();
  else if (name == "link") node.links = ReadLinks(attribute);
  else return name == "component" || name == "dock";
  // clang-format on
  return true;
}

void TemplateCompiler::ReadProperty(const Element::Attribute& attribute,
                                    std::size_t first_component) {
  auto& components = Current().components;
  for (std::size_t i = first_component; i < components.size(); ++i) {
    if (const auto* property = components[i].type->FindProperty(attribute.name)) {
      // The text is parsed now, and the setter that is kept holds the value for every node made
      // later.
      components[i].setters.push_back(property->read(Reader(attribute)));
      return;
    }
  }
  throw TemplateError(attribute.place, "unknown attribute " + attribute.name);
}

std::vector<Blueprint::LinkTo> TemplateCompiler::ReadLinks(const Element::Attribute& attribute) {
  std::vector<Blueprint::LinkTo> links;
  for (const std::string& name : Reader(attribute).As<std::vector<std::string>>()) {
    links.push_back(FindLink(name, attribute.place));
  }
  return links;
}

// The nearest component with that field has it; "Class.field" reaches past nearer ones.
Blueprint::LinkTo TemplateCompiler::FindLink(const std::string& name, const std::string& place) {
  int levels_up = 0;
  // Goes from the current element outwards, so levels_up is 0 for the element itself and 1 for its
  // parent.
  for (auto open = open_.rbegin(); open != open_.rend(); ++open, ++levels_up) {
    for (std::size_t i = 0; i < open->blueprint.components.size(); ++i) {
      const ComponentType& type = *open->blueprint.components[i].type;
      for (const ComponentType::Link* field : type.AllLinks()) {
        // The class in "Class.field" is the component's own, even when the field is inherited from
        // a base.
        if (name != field->name && name != type.name + "." + field->name) continue;
        // Noted for CheckAllLinked, under the element that owns the field and not the one that
        // links to it.
        open->linked.emplace(i, field);
        return {levels_up, i, field};
      }
    }
  }
  throw TemplateError(place, "unknown link " + name);
}

void TemplateCompiler::CheckAllLinked() const {
  const auto& [blueprint, linked] = open_.back();
  for (std::size_t i = 0; i < blueprint.components.size(); ++i) {
    const ComponentType& type = *blueprint.components[i].type;
    for (const ComponentType::Link* field : type.AllLinks()) {
      // Looked up by component index as well as field, so two components of the same class each
      // need their own links.
      if (!field->required || linked.contains({i, field})) continue;
      throw TemplateError(blueprint.place,
                          fmt::format("{}.{} is not linked", type.name, field->name));
    }
  }
}

const Blueprint& TemplateCompiler::Parent(const Element::Attribute& asking) const {
  // The current element is the last entry, so its parent is the one before it, and a single entry
  // is the root.
  if (open_.size() < 2) throw TemplateError(asking.place, "the root has no parent");
  return open_[open_.size() - 2].blueprint;
}

ValueReader TemplateCompiler::Reader(const Element::Attribute& attribute) const {
  return {attribute.value, attribute.place, *this};
}

const Color* TemplateCompiler::FindColor(std::string_view name) const {
  const Element* definition = definitions_.Find("Color", name);
  if (!definition) return nullptr;
  // Parsed once for each definition and kept under its address, which does not change when the
  // definitions' map grows.
  if (!colors_.contains(definition)) {
    const Element::Attribute* value = definition->Find("value");
    if (!value || !value->value.starts_with('#')) {
      throw TemplateError(definition->place, "a colour needs a value such as #5b3a29");
    }
    colors_[definition] = Reader(*value).As<Color>();
  }
  return &colors_[definition];
}

bool TemplateCompiler::HasSprite(std::string_view name) const {
  return assets_.FindSprite(name) != nullptr;
}

bool TemplateCompiler::HasTexture(std::string_view name) const {
  return assets_.HasTexture(name);
}

bool TemplateCompiler::HasHandler(const std::string& name) const {
  // Looks from the root down to the current element. Siblings already compiled are no longer open,
  // and an attached component counts only once it has been added, which is after its node's own
  // attributes are read.
  for (const Open& open : open_) {
    for (const Blueprint::ComponentPlan& component : open.blueprint.components) {
      if (component.type->FindHandler(name)) return true;
    }
  }
  return Signal::IsBuiltIn(name);
}

}  // namespace zv
