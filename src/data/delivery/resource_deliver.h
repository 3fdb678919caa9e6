#pragma once

#include <vector>

#include "data/delivery/resource_receiver.h"

namespace zv {

template <class T = void>
class ResourceDeliver;

// Gathers those who wait for one path. The forms below also keep what they deliver in a map,
// which may be none and must otherwise outlive them.
template <>
class ResourceDeliver<void> {
 public:
  virtual ~ResourceDeliver() = default;

  void AddReceiver(IResourceReceiver* receiver, int tag) { receivers.emplace_back(receiver, tag); }
  // Ends the wait of every receiver; when the resource is absent, without calling them.
  virtual void DeliverRecource(const Resource& resource);

  std::string ResourceName;
  std::string ResourcePath;

 private:
  std::vector<ReceiverTagPair> receivers;
};

// Keeps a resource that is a T.
template <class T>
class ResourceDeliver : public ResourceDeliver<> {
 public:
  explicit ResourceDeliver(ResourceMap<T>* base) : ResourceBase(base) {}

  void DeliverRecource(const Resource& resource) override {
    ResourceDeliver<>::DeliverRecource(resource);
    const auto* typed = std::get_if<ResourceOf<T>>(&resource);
    if (typed && ResourceBase) ResourceBase->try_emplace(ResourceName, *typed);
  }

 private:
  ResourceMap<T>* ResourceBase;
};

// Keeps a resource of any kind.
class ResourceDeliverWithBase : public ResourceDeliver<> {
 public:
  explicit ResourceDeliverWithBase(std::map<std::string, Resource>* base) : ResourceBase(base) {}

  void DeliverRecource(const Resource& resource) override;

 private:
  std::map<std::string, Resource>* ResourceBase;
};

// Keeps and delivers the component T of a scene object. Anything else leaves the receivers waiting.
template <ComponentClass T>
class ComponentResourceDeliver : public ResourceDeliver<> {
 public:
  explicit ComponentResourceDeliver(ResourceMap<T>* base) : ResourceBase(base) {}

  void DeliverRecource(const Resource& resource) override {
    const auto* object = std::get_if<Handle<Node>>(&resource);
    const Handle<Component> component = object && *object ? (*object)->Get<T>() : nullptr;
    if (!ResourceBase || !component) return;
    ResourceBase->try_emplace(ResourceName, component);
    ResourceDeliver<>::DeliverRecource(component);
  }

 private:
  ResourceMap<T>* ResourceBase;
};

}  // namespace zv
