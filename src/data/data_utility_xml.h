#pragma once

#include "data/data_utility.h"
#include "platform/xml/xml_node.h"

// Records from XML, in which each field, and each element of a list, is a child element.
namespace zv::DataUtility {

// XML does not tell a list from a record, so the type of the field decides.
template <class T>
JsonValue ValueOf(const XmlNode& node) {
  if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
    return {node.text};
  } else if constexpr (Util::Record<T>) {
    JsonValue::Map map;
    T().VisitFields([&]<class Field>(const char* name, Field&) {
      for (const XmlNode& child : node.children) {
        if (child.name == name) map.push_back({name, ValueOf<Field>(child)});
      }
    });
    return {std::move(map)};
  } else {
    JsonValue::List list;
    for (const XmlNode& child : node.children) {
      list.push_back(ValueOf<typename T::value_type>(child));
    }
    return {std::move(list)};
  }
}

// An empty value when the text is no XML.
template <class T>
T XMLDeserializeObject(std::string_view text) {
  T object{};
  Util::convertObject(ValueOf<T>(XmlNode::Parse(text)), object);
  return object;
}

template <class T>
T DeserializeObject(std::string_view text) {
  return XMLDeserializeObject<T>(text);
}

}  // namespace zv::DataUtility
