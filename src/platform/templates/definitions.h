#pragma once

#include <map>
#include <string>

#include "platform/templates/element.h"

namespace zv {

// The pieces, styles and colours that templates may use. See docs/templates.md.
class Definitions {
 public:
  // `outer` holds the shared definitions, to which one file adds its own.
  explicit Definitions(const Definitions* outer = nullptr) : outer_(outer) {}

  // False when the element is no definition; otherwise it is moved in.
  bool Add(Element& element);
  const Element* Find(std::string_view tag, std::string_view id) const;

  // Replaces every piece by its body, and every style by its attributes.
  Element Expand(Element element, int nesting = 0) const;

 private:
  Element ExpandPiece(const Element& piece, Element use) const;
  void ApplyStyles(Element& element) const;

  const Definitions* outer_;
  std::map<std::string, Element> by_key_;  // The tag, a blank and the id.
};

}  // namespace zv
