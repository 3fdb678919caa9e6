#pragma once

#include <list>

#include "data/delivery/resource_deliver.h"
#include "platform/scene/service.h"

namespace zv {

struct HttpResponse;

// Loads resources by path, one a frame, and hands each to everyone who asked for it.
// A receiver may be none, to load ahead of need.
class ResourceCenter : public Service<ResourceCenter> {
 public:
  static constexpr const char* MESH_PATH = "Mesh/";
  static constexpr const char* TEXTURE_PATH = "Textures/";
  static constexpr const char* MATERIAL_PATH = "Materials/";
  static constexpr const char* AUDIO_PATH = "Audio/";
  static constexpr int LOADING_COUNT = 3;

  static void InitialInstance();
  static ResourceCenter* instance() { return FindInst(); }
  static ResourceMap<Mesh>& meshBase() { return Engine::Local<ResourceMap<Mesh>>(); }
  static ResourceMap<Picture>& resourceTexture() { return Engine::Local<ResourceMap<Picture>>(); }

  static void LoadMesh(IResourceReceiver* receiver, const std::string& name) {
    LoadMesh(receiver, 0, name);
  }
  static void LoadMesh(IResourceReceiver* receiver, int tag, const std::string& name);
  static void LoadTexture(IResourceReceiver* receiver, int tag, const std::string& name);

  // What `base` holds is handed over at once. It must outlive the wait for anything else.
  template <class T>
  static void LoadResource(IResourceReceiver* receiver, int tag, ResourceMap<T>& base,
                           const std::string& name, const std::string& path) {
    if (name.empty()) return;
    if (const auto cached = base.find(name); cached == base.end()) {
      AddReceiver<T>(receiver, tag, name, path, base);
    } else if (receiver) {
      receiver->ReceiverResource(name, tag, cached->second);
    }
  }

  template <class T>
  static void AddReceiver(IResourceReceiver* receiver, int tag, const std::string& name,
                          const std::string& path, ResourceMap<T>& base) {
    ResourceDeliver<>* deliver = FindDeliver(path);
    if (!deliver) deliver = &AddDeliver(NewDeliver<T>(base), name, path);
    deliver->AddReceiver(receiver, tag);
  }

  // Each does nothing while a loading task runs, and that task serves every request until none is
  // left. The second fetches from the setting ResourcesURL.
  static void StartLoadResources();
  static void StartLoadFromWeb();
  bool IsLoading() const { return Loading; }

 private:
  // In the order in which they will be served.
  using Delivers = std::list<std::unique_ptr<ResourceDeliver<>>>;

  template <class T>
  static std::unique_ptr<ResourceDeliver<>> NewDeliver(ResourceMap<T>& base) {
    if constexpr (ComponentClass<T>) {
      return std::make_unique<ComponentResourceDeliver<T>>(&base);
    } else {
      return std::make_unique<ResourceDeliver<T>>(&base);
    }
  }

  static Delivers& resourceDelivers() { return Engine::Local<Delivers>(); }
  static ResourceDeliver<>* FindDeliver(const std::string& path);
  static ResourceDeliver<>& AddDeliver(std::unique_ptr<ResourceDeliver<>> deliver,
                                       const std::string& name, const std::string& path);
  static void DeliverFirst(const Resource& resource);
  static void DeliverFirstOrRetryLater(const HttpResponse& response);

  void Awake() override;
  Task LoadFromResources();
  Task LoadFromWeb();
  Resource LoadBuiltIn(const std::string& path);

  bool Loading = false;
};

}  // namespace zv
