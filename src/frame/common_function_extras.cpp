/*
 * Rarer helpers for scene searches, coordinate changes, byte arrays and type names. The searches
 * rest on Collect, which lists a subtree with each parent ahead of its children, so the first
 * match in that order wins. TransformPos uses the same search, from the scene root, to find its
 * cameras by name.
 */
#include "frame/common_function_extras.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>

#include "platform/scene/scene.h"

namespace zv::CommonFunction {
namespace {

constexpr int kPayloadLength = 8;

// All cameras see an area of the same size, so only their places differ.
Vec2 CameraPosition(std::string_view name) {
  const Node* camera = FindInChildren(Engine::GetScene().Root(), name);
  // A camera that is not found counts as standing at the default position.
  return camera ? camera->WorldPosition() : Vec2{};
}

void Collect(Node& node, std::vector<Node*>& objects) {
  // Skips everything below a destroyed node as well.
  if (node.IsDestroyed()) return;
  objects.push_back(&node);
  for (Node* child : node.Children()) Collect(*child, objects);
}

}  // namespace

std::string SimpleTypeName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence std::free. It is null on failure, and then
  // the raw name serves.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  return name.substr(name.rfind(':') + 1);
}

void QuickSort(std::span<std::uint16_t> array, int first, int last) {
  // This comes before the range check, so an empty or single-element range returns without
  // throwing, whatever its ends.
  if (first >= last) return;
  if (first < 0 || last >= std::ssize(array)) throw std::out_of_range("QuickSort");
  // `last` is included, but the end given to std::sort is not, hence the 1.
  std::sort(array.begin() + first, array.begin() + last + 1);
}

void XORByteArray(std::span<std::uint8_t> buffer, std::uint8_t code, std::size_t size) {
  if (size > buffer.size()) throw std::out_of_range("XORByteArray");
  XORByteArray(buffer.first(size), code);
}

void XORByteArray(std::span<std::uint8_t> buffer, std::uint8_t code) {
  // Applying the same code twice restores the bytes.
  for (std::uint8_t& byte : buffer) byte ^= code;
}

std::string CreatePayload() {
  Random& random = Engine::GetRandom();
  std::string payload(kPayloadLength, ' ');
  for (char& letter : payload) {
    // The kind is drawn before the character, so the smaller number of digits does not make them
    // rarer.
    const bool is_digit = random.Range(0, 2) == 0;
    letter = static_cast<char>(is_digit ? random.Range('0', '9') : random.Range('A', 'Z'));
  }
  return payload;
}

Vec2 TransformPointFromParentAToParentB(Vec2 point, const Node* a, const Node* b) {
  // Design space is the common ground: the point goes up from `a` and then down into `b`. A null
  // space is scaled by a constant instead.
  const Vec2 in_design = a ? a->ToDesignSpace().Apply(point) : point * kLocalUnitsPerWorldUnit;
  return b ? b->ToDesignSpace().Unapply(in_design) : in_design / kLocalUnitsPerWorldUnit;
}

Vec2 TransformPos(Vec2 point, std::string_view camera_name) {
  // With the named camera at (10, 0) and "FXCamera" at (0, 5), the point (12, 1) becomes (2, 6).
  return point - CameraPosition(camera_name) + CameraPosition("FXCamera");
}

std::vector<Node*> GetObjectsInChildren(Node& parent) {
  std::vector<Node*> objects;
  Collect(parent, objects);
  return objects;
}

Node* FindInChildren(Node& parent, std::string_view name) {
  for (Node* object : GetObjectsInChildren(parent)) {
    if (object->Name() == name) return object;
  }
  return nullptr;
}

}  // namespace zv::CommonFunction
