/*
 * Stores pieces, styles and colours by tag and id, and rewrites elements until no piece or style
 * is left in them. An element whose tag names a piece becomes the filled-in body, which is
 * expanded again, so pieces may be built from pieces. Other elements get their styles merged in,
 * then their children expanded.
 */
#include "platform/templates/definitions.h"

#include <sstream>

#include <fmt/core.h>

#include "platform/templates/template_error.h"

namespace zv {
namespace {

// Expand counts a level for each step into a child and for each piece replaced, so this limits
// both together.
constexpr int kMaxNesting = 64;

std::string Key(std::string_view tag, std::string_view id) {
  return fmt::format("{} {}", tag, id);
}

// Fills each "{parameter}". An attribute that comes out empty is dropped.
void FillAttributes(Element& element, const Element& arguments) {
  for (Element::Attribute& attribute : element.attributes) {
    std::string& value = attribute.value;
    // The search goes on behind the inserted text, so braces within an argument stay as they are.
    // In "{a}px" with a = "10", three characters at 0 are replaced and the search resumes at 2.
    for (std::size_t open = 0; (open = value.find('{', open)) != value.npos;) {
      const std::string name = value.substr(open + 1, value.find('}', open) - open - 1);
      const Element::Attribute* argument = arguments.Find(name);
      if (!argument) throw TemplateError(attribute.place, "unknown parameter " + name);
      value.replace(open, name.size() + 2, argument->value);
      // An error in the value is then reported where the argument was written.
      attribute.place = argument->place;
      open += argument->value.size();
    }
  }
  std::erase_if(element.attributes, [](const auto& attribute) { return attribute.value.empty(); });
}

// Also drops the children whose "if" comes out empty, and moves `content` to <Content/>.
void Fill(Element& element, const Element& arguments, std::vector<Element>& content) {
  FillAttributes(element, arguments);
  for (Element& child : std::exchange(element.children, {})) {
    if (child.tag == "Content") {
      // This empties the list, so a second <Content/> gets nothing and ExpandPiece has nothing
      // left to append.
      for (Element& given : std::exchange(content, {}))
        element.children.push_back(std::move(given));
      continue;
    }
    // Asked before filling, because FillAttributes drops an "if" that comes out empty, and the
    // child would then look unconditional.
    const bool conditional = child.Find("if") != nullptr;
    Fill(child, arguments, content);
    if (!conditional || !child.Take("if").empty()) element.children.push_back(std::move(child));
  }
}

}  // namespace

bool Definitions::Add(Element& element) {
  if (element.tag != "Piece" && element.tag != "Style" && element.tag != "Color") return false;
  // Removed, so that it becomes neither a parameter of the piece nor an attribute that a style
  // hands on.
  const std::string id = element.Take("id");
  if (id.empty()) throw TemplateError(element.place, element.tag + " needs an id");
  // The outer definitions are searched too, so a file cannot redefine a shared id under the same
  // tag.
  if (const Element* earlier = Find(element.tag, id)) {
    throw TemplateError(element.place, id + " is already defined at " + earlier->place);
  }
  if (element.tag == "Piece" && element.children.size() != 1) {
    throw TemplateError(element.place, "a piece holds exactly one element");
  }
  by_key_.emplace(Key(element.tag, id), std::move(element));
  return true;
}

const Element* Definitions::Find(std::string_view tag, std::string_view id) const {
  if (const auto found = by_key_.find(Key(tag, id)); found != by_key_.end()) return &found->second;
  return outer_ ? outer_->Find(tag, id) : nullptr;
}

Element Definitions::Expand(Element element, int nesting) const {
  if (nesting > kMaxNesting) throw TemplateError(element.place, "a piece contains itself");
  if (const Element* piece = Find("Piece", element.tag)) {
    return Expand(ExpandPiece(*piece, std::move(element)), nesting + 1);
  }
  ApplyStyles(element);
  for (Element& child : element.children) child = Expand(std::move(child), nesting + 1);
  return element;
}

Element Definitions::ExpandPiece(const Element& piece, Element use) const {
  // The piece's attributes are its parameters, with their defaults. If it has w="10" and c="red",
  // a use with w="20" and x="5" yields the arguments c="red" and w="20", and passes x="5" on to
  // the body.
  Element arguments{.attributes = piece.attributes};
  std::vector<Element::Attribute> passed_on;
  for (const Element::Attribute& attribute : use.attributes) {
    if (piece.Find(attribute.name)) {
      arguments.Take(attribute.name);
      arguments.attributes.push_back(attribute);
    } else {
      passed_on.push_back(attribute);
    }
  }

  Element body = piece.children.front();
  body.place = use.place;
  Fill(body, arguments, use.children);
  for (Element& child : use.children) body.children.push_back(std::move(child));
  // Done after filling, so these win over the body's own attributes and their braces are not taken
  // for parameters of this piece.
  for (const Element::Attribute& attribute : passed_on) body.Override(attribute);
  return body;
}

void Definitions::ApplyStyles(Element& element) const {
  std::istringstream ids(element.Take("style"));
  Element styled;
  for (std::string id; ids >> id;) {
    const Element* style = Find("Style", id);
    if (!style) throw TemplateError(element.place, "unknown style " + id);
    for (const Element::Attribute& attribute : style->attributes) styled.Override(attribute);
  }
  if (styled.attributes.empty()) return;
  // Applied last, so the element's own attributes win over its styles, as later styles win over
  // earlier ones.
  for (const Element::Attribute& attribute : element.attributes) styled.Override(attribute);
  element.attributes = std::move(styled.attributes);
}

}  // namespace zv
