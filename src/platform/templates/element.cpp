/*
 * Parses template XML into a tree of elements that own their strings and know their file and line.
 * Malformed XML, text between elements and repeated attributes are refused with a TemplateError.
 * The lookups by name stop at the first match, which suffices because parsing and Override keep
 * names unique within an element.
 */
#include "platform/templates/element.h"

#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "platform/templates/template_error.h"

namespace zv {
namespace {

class Source {
 public:
  Source(std::string_view xml, const std::string& file) : file_(file) {
    for (std::size_t i = 0; i < xml.size(); ++i) {
      if (xml[i] == '\n') line_ends_.push_back(static_cast<std::ptrdiff_t>(i));
    }
  }

  std::string Place(std::ptrdiff_t offset) const {
    const auto line = std::ranges::lower_bound(line_ends_, offset) - line_ends_.begin() + 1;
    return fmt::format("{}:{}", file_, line);
  }

  std::vector<Element> Children(const pugi::xml_node& parent) const {
    std::vector<Element> elements;
    for (const pugi::xml_node& node : parent.children()) {
      Element element{node.name(), Place(node.offset_debug())};
      if (node.type() != pugi::node_element) throw TemplateError(element.place, "stray text");
      for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (element.Find(attribute.name())) {
          throw TemplateError(element.place, fmt::format("{} is given twice", attribute.name()));
        }
        element.attributes.push_back({attribute.name(), attribute.value(), element.place});
      }
      element.children = Children(node);
      elements.push_back(std::move(element));
    }
    return elements;
  }

 private:
  const std::string& file_;
  // Ascending, as the binary search in Place needs.
  std::vector<std::ptrdiff_t> line_ends_;
};

}  // namespace

std::vector<Element> Element::Parse(std::string_view xml, const std::string& file) {
  const Source source(xml, file);
  pugi::xml_document document;
  // As a fragment, a file may have several top-level elements.
  const auto result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_fragment);
  if (!result) throw TemplateError(source.Place(result.offset), result.description());
  return source.Children(document);
}

const Element::Attribute* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

// An attribute written with an empty value gives the same result as a missing one.
std::string Element::Take(std::string_view name) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) return {};
  std::string value = std::move(found->value);
  attributes.erase(found);
  return value;
}

void Element::Override(const Attribute& attribute) {
  const std::string earlier = Take(attribute.name);
  attributes.push_back(attribute);
  const bool is_list =
      attribute.name == "link" || attribute.name == "component" || attribute.name == "style";
  // The earlier words stay in front: "a" overridden by "b" gives "a b". The place is that of the
  // newer attribute.
  if (is_list && !earlier.empty()) attributes.back().value = earlier + " " + attribute.value;
}

}  // namespace zv
