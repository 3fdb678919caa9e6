#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

// An XML element of a template that remembers where it was written.
struct Element {
  struct Attribute {
    std::string name;
    std::string value;
    std::string place;
  };

  // The top-level elements of a file. Throws TemplateError.
  static std::vector<Element> Parse(std::string_view xml, const std::string& file);

  const Attribute* Find(std::string_view name) const;
  // Removes the attribute and gives its value; empty when there is none.
  std::string Take(std::string_view name);
  // Replaces an attribute of the same name. "link", "component" and "style" add up instead.
  void Override(const Attribute& attribute);

  std::string tag;
  std::string place;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
};

}  // namespace zv
