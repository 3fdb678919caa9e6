#pragma once

#include <optional>
#include <span>

#include "frame/common_function.h"
#include "platform/base/random.h"
#include "platform/engine.h"

// The part of CommonFunction that few need.
namespace zv::CommonFunction {

// An attribute is a class with a static `Retrieve(member, attribute)`, such as EnumClassValue.
template <class Attribute, class Enum>
bool GetAttribute(Enum member, Attribute& attribute) {
  return Attribute::Retrieve(member, attribute);
}

template <class Attribute, class Enum>
std::optional<Attribute> RetrieveEnum(Enum member) {
  Attribute attribute;
  if (!GetAttribute(member, attribute)) return std::nullopt;
  return attribute;
}

std::string SimpleTypeName(const std::type_info& type);

// The name, or "<type>Object" in place of an empty one.
template <class T>
std::string GetName(const std::string& name) {
  return name.empty() ? SimpleTypeName(typeid(T)) + "Object" : name;
}

inline void DebugMsg(std::string_view text) {
  Log::Write(LogType::Log, text);
}
inline void DebugWarning(std::string_view text) {
  Log::Write(LogType::Warning, text);
}
inline void DebugError(std::string_view text) {
  Log::Write(LogType::Error, text);
}
template <class... Args>
void DebugMsgFormat(fmt::format_string<Args...> format, Args&&... args) {
  Log::Info(format, std::forward<Args>(args)...);
}
template <class... Args>
void DebugErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
  Log::Error(format, std::forward<Args>(args)...);
}

template <class T>
std::string ListDataToString(const std::vector<T>& list, std::string_view name,
                             std::size_t first = 0) {
  if (list.empty()) return {};
  std::string text;
  for (std::size_t i = first; i < list.size(); ++i) {
    text += fmt::format("{}[{}] =\n{}", name, i, list[i]);
  }
  return text + "********************************\n";
}

// Swaps the first element with random ones. Only among integers may it be swapped with itself.
template <class T>
void randArray(std::span<T> items, int first_choice = 0) {
  const int count = static_cast<int>(items.size());
  for (int swaps = 1; swaps < count; ++swaps) {
    std::swap(items[0], items[Engine::GetRandom().Range(first_choice, count)]);
  }
}

template <class T>
void randList(std::vector<T>& list) {
  randArray<T>(list, std::is_same_v<T, int> ? 0 : 1);
}

// Both ends are included. These throw std::out_of_range for a range beyond the array.
void QuickSort(std::span<std::uint16_t> array, int first, int last);
void XORByteArray(std::span<std::uint8_t> buffer, std::uint8_t code, std::size_t size);
void XORByteArray(std::span<std::uint8_t> buffer, std::uint8_t code);

std::string CreatePayload();

// None for a space means the world.
Vec2 TransformPointFromParentAToParentB(Vec2 point, const Node* a, const Node* b);
// Where "FXCamera" sees what the named camera sees at `point`.
Vec2 TransformPos(Vec2 point, std::string_view camera_name);

// `parent` and everything below it, parents first.
std::vector<Node*> GetObjectsInChildren(Node& parent);
Node* FindInChildren(Node& parent, std::string_view name);

template <class T>
T* FindComponentInChildren(Node& parent, std::string_view name) {
  for (const Node* object : GetObjectsInChildren(parent)) {
    T* component = object->Name() == name ? object->Get<T>() : nullptr;
    if (component) return component;
  }
  return nullptr;
}

// These have work to do only in an editor.
inline std::string GetProjectPath() {
  return {};
}
inline Node* LoadSceneObject(std::string_view /*path*/, std::string_view /*name*/) {
  return nullptr;
}
inline Node* SetUIInstance(Node& /*object*/, std::string_view /*atlas_name*/) {
  return nullptr;
}

}  // namespace zv::CommonFunction
