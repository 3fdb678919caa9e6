#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

// An element of an XML text that holds data, without its attributes.
struct XmlNode {
  // The root element; one without a name when the text is no XML.
  static XmlNode Parse(std::string_view xml);

  std::string name;
  std::string text;
  std::vector<XmlNode> children;
};

}  // namespace zv
