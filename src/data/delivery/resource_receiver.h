#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace zv {

// Nothing draws a mesh, so it stays as it was stored.
struct Mesh {
  std::string bytes;
};

// The first alternative stands for a resource that could not be loaded.
using Resource = std::variant<std::monostate, std::shared_ptr<Mesh>, std::shared_ptr<Picture>,
                              Handle<Node>, Handle<Component>>;

template <class T>
concept ComponentClass = std::is_base_of_v<Component, T>;

// The alternative of Resource that holds a T.
template <class T>
using ResourceOf = std::conditional_t<
    ComponentClass<T>, Handle<Component>,
    std::conditional_t<std::is_same_v<T, Node>, Handle<Node>, std::shared_ptr<T>>>;

// Loaded resources by name.
template <class T>
using ResourceMap = std::map<std::string, ResourceOf<T>>;

// A component, so that one that is destroyed while it waits is passed over.
class IResourceReceiver : public Component {
 public:
  virtual void ReceiverResource(const std::string& resourceName, int tag,
                                const Resource& resource) = 0;
};

class ReceiverTagPair {
 public:
  ReceiverTagPair(IResourceReceiver* receiver, int tag) : _receiver(receiver), _tag(tag) {}

  IResourceReceiver* Receiver() const { return _receiver.Get(); }
  int Tag() const { return _tag; }

 private:
  Handle<IResourceReceiver> _receiver;
  int _tag;
};

}  // namespace zv
