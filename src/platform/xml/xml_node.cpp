#include "platform/xml/xml_node.h"

#include <pugixml.hpp>

namespace zv {
namespace {

// What lies deeper is left out, so that no text can overflow the stack.
constexpr int kMaxDepth = 64;

XmlNode Read(const pugi::xml_node& element, int depth) {
  XmlNode node{element.name(), element.text().get()};
  if (depth == kMaxDepth) return node;
  for (const pugi::xml_node& child : element.children()) {
    if (child.type() == pugi::node_element) node.children.push_back(Read(child, depth + 1));
  }
  return node;
}

}  // namespace

XmlNode XmlNode::Parse(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return {};
  return Read(document.document_element(), 1);
}

}  // namespace zv
