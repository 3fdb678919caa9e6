/*
 * Declares the pass that turns one expanded element tree into a Blueprint. Elements being compiled
 * sit on a stack, and attribute text goes through a ValueReader, which asks back through the Names
 * interface whether the things a value mentions exist. That base is private, so callers see only
 * the constructor and Compile.
 */
#pragma once

#include <deque>
#include <map>
#include <set>

#include "platform/templates/blueprint.h"
#include "platform/templates/definitions.h"
#include "platform/templates/value_reader.h"

namespace zv {

class Assets;

// Checks one expanded template and turns it into a blueprint. Throws TemplateError.
class TemplateCompiler : ValueReader::Names {
 public:
  // Only references are kept, so all three arguments must outlive the compiler.
  TemplateCompiler(const Definitions& definitions, const Assets& assets,
                   const std::set<int>& string_ids)
      : definitions_(definitions), assets_(assets), string_ids_(string_ids) {}

  Blueprint Compile(const Element& element);

 private:
  // An element being compiled, with the fields of its components that have been linked so far.
  struct Open {
    Blueprint blueprint;
    std::set<std::pair<std::size_t, const ComponentType::Link*>> linked;
  };

  void AddComponents(const Element& element);
  void AddComponent(const ComponentType* type, std::string_view name, const std::string& place);
  void AddAttached(const Element& element, const ComponentType& type);
  bool ReadNodeAttribute(const Element::Attribute& attribute);
  void ReadProperty(const Element::Attribute& attribute, std::size_t first_component);
  std::vector<Blueprint::LinkTo> ReadLinks(const Element::Attribute& attribute);
  Blueprint::LinkTo FindLink(const std::string& name, const std::string& place);
  void CheckAllLinked() const;
  Blueprint& Current() { return open_.back().blueprint; }
  const Blueprint& Parent(const Element::Attribute& asking) const;
  ValueReader Reader(const Element::Attribute& attribute) const;

  const Color* FindColor(std::string_view name) const override;
  bool HasSprite(std::string_view name) const override;
  bool HasTexture(std::string_view name) const override;
  bool HasString(int id) const override { return string_ids_.contains(id); }
  bool HasHandler(const std::string& name) const override;

  const Definitions& definitions_;
  const Assets& assets_;
  const std::set<int>& string_ids_;
  // Current() takes the back, so it needs at least one open element. A deque keeps references to
  // the other entries valid while elements are pushed and popped at the back.
  std::deque<Open> open_;  // From the root to the current element.
  // Mutable so that const members can add to it. Map entries keep their address when others are
  // added.
  mutable std::map<const Element*, Color> colors_;
};

}  // namespace zv
