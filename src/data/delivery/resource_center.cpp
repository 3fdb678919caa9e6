/*
 * Works through a queue of requested meshes and pictures, at most one a frame, and hands each
 * asset to its receivers. AddDeliver queues a request and starts the built-in loader;
 * StartLoadFromWeb starts the one that fetches over HTTP. Both tasks serve the front of the same
 * queue until it is empty, and the Loading flag keeps them from running together. A built-in
 * request is answered even when nothing is found, whereas a failed download goes to the back of
 * the queue.
 */
#include "data/delivery/resource_center.h"

#include <optional>

#include "frame/settings.h"
#include "platform/base/log.h"
#include "platform/http/http_client.h"
#include "platform/render/assets.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"
#include "platform/templates/template_library.h"

namespace zv {
namespace {

constexpr int kHttpOk = 200;

// A bundle is the bytes of its one asset.
Resource MainAsset(const std::string& path, const std::string& bundle) {
  // An empty Resource stands for no asset, which ReadBundle treats as a failure.
  if (bundle.empty()) return {};
  // The path decides the type: a mesh keeps its bytes as they are, and anything else must decode
  // as a picture.
  if (path.starts_with(ResourceCenter::MESH_PATH)) return std::make_shared<Mesh>(Mesh{bundle});
  if (auto picture = Engine::GetAssets().DecodeTexture(bundle)) return picture;
  return {};
}

// None, with the reason logged, when the fetch has failed.
std::optional<Resource> ReadBundle(const std::string& path, const HttpResponse& response) {
  if (!response.error.empty()) {
    Log::Error("{}: {}", path, response.error);
  } else if (response.status != kHttpOk) {
    Log::Error("{}: HTTP status {}", path, response.status);
  } else if (Resource asset = MainAsset(path, response.body);
             !std::holds_alternative<std::monostate>(asset)) {
    return asset;
  } else {
    Log::Error("AssetBundle is null");
  }
  return std::nullopt;
}

}  // namespace

void ResourceCenter::InitialInstance() {
  if (!instance()) Engine::GetScene().Root().AddChild("ResourceCenter").Add<ResourceCenter>();
}

void ResourceCenter::LoadMesh(IResourceReceiver* receiver, int tag, const std::string& name) {
  LoadResource<Mesh>(receiver, tag, meshBase(), name, MESH_PATH + name);
}

void ResourceCenter::LoadTexture(IResourceReceiver* receiver, int tag, const std::string& name) {
  LoadResource<Picture>(receiver, tag, resourceTexture(), name, TEXTURE_PATH + name);
}

void ResourceCenter::StartLoadResources() {
  // Without an instance the request just stays queued, and a task that is already running will
  // reach it.
  if (instance() && !instance()->Loading) instance()->StartTask(instance()->LoadFromResources());
}

void ResourceCenter::StartLoadFromWeb() {
  if (instance() && !instance()->Loading) instance()->StartTask(instance()->LoadFromWeb());
}

// Finds only requests still waiting, as DeliverFirst takes one out before it is answered. Null if
// there is none for the path.
ResourceDeliver<>* ResourceCenter::FindDeliver(const std::string& path) {
  for (const auto& deliver : resourceDelivers()) {
    if (deliver->ResourcePath == path) return deliver.get();
  }
  return nullptr;
}

ResourceDeliver<>& ResourceCenter::AddDeliver(std::unique_ptr<ResourceDeliver<>> deliver,
                                              const std::string& name, const std::string& path) {
  deliver->ResourceName = name;
  deliver->ResourcePath = path;
  StartLoadResources();
  // The reference holds until the request is delivered, which destroys it; moving it within the
  // queue does not matter.
  return *resourceDelivers().emplace_back(std::move(deliver));
}

void ResourceCenter::DeliverFirst(const Resource& resource) {
  // Taken out first, so that a request made by one of its receivers is not lost with it.
  const auto deliver = std::move(resourceDelivers().front());
  resourceDelivers().pop_front();
  deliver->DeliverRecource(resource);
}

void ResourceCenter::DeliverFirstOrRetryLater(const HttpResponse& response) {
  Delivers& delivers = resourceDelivers();
  if (const auto asset = ReadBundle(delivers.front()->ResourcePath, response)) {
    DeliverFirst(*asset);
  } else {
    // Moves the front request to the back, so that one bad path does not block the others: a, b, c
    // becomes b, c, a. A lone request is tried again on the next frame.
    delivers.splice(delivers.end(), delivers, delivers.begin());
  }
}

void ResourceCenter::Awake() {
  // A second copy removes itself, which leaves one worker for the queue.
  if (instance() != this) DestroyComponent();
}

Task ResourceCenter::LoadFromResources() {
  Loading = true;
  // AddDeliver starts this task before it queues the request. Without this wait the loop could
  // find the queue empty and end at once.
  co_await NextFrame{};
  while (!resourceDelivers().empty()) {
    DeliverFirst(LoadBuiltIn(resourceDelivers().front()->ResourcePath));
    co_await NextFrame{};
  }
  Loading = false;
}

Task ResourceCenter::LoadFromWeb() {
  Loading = true;
  co_await NextFrame{};
  while (!resourceDelivers().empty()) {
    // The two parts are joined as they are, so any slash between them must come from one of them.
    const HttpHandle response = Engine::GetHttp().Get(Settings::Get().ResourcesURL +
                                                      resourceDelivers().front()->ResourcePath);
    co_await Until([&response] { return response->done; });
    // The front is still the request that was fetched: new ones join the back, and Loading keeps
    // the other loader from starting meanwhile.
    DeliverFirstOrRetryLater(*response);
    co_await NextFrame{};
  }
  Loading = false;
}

Resource ResourceCenter::LoadBuiltIn(const std::string& path) {
  // Tries a picture first, then a template, and last the raw bytes, which is how a mesh is found.
  if (auto picture = Engine::GetAssets().LoadTexture(path)) return picture;
  if (Engine::GetTemplates().Has(path)) {
    // A loaded object is there to be cloned, and is never shown itself.
    Node& holder = GetNode().AddChild(path);
    // Done before the template is instantiated, so that the copy has an inactive parent from the
    // start.
    holder.SetActive(false);
    return Handle<Node>(&Engine::GetTemplates().Instantiate(path, holder));
  }
  // A missing file reads as empty bytes, and so gives an empty Resource.
  return MainAsset(path, Engine::GetResources().Read(path).value_or(""));
}

}  // namespace zv
