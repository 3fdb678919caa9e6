/*
 * Ends a wait: the receivers get the resource first, and then the map keeps it under its name.
 */
#include "data/delivery/resource_deliver.h"

#include "platform/base/log.h"

namespace zv {

void ResourceDeliver<>::DeliverRecource(const Resource& resource) {
  // Emptied before the first call, so a receiver added during one cannot upset this loop.
  const std::vector<ReceiverTagPair> waiting = std::exchange(receivers, {});
  if (std::holds_alternative<std::monostate>(resource)) return;
  for (const ReceiverTagPair& pair : waiting) {
    if (pair.Receiver()) pair.Receiver()->ReceiverResource(ResourceName, pair.Tag(), resource);
  }
}

void ResourceDeliverWithBase::DeliverRecource(const Resource& resource) {
  ResourceDeliver<>::DeliverRecource(resource);
  if (!ResourceBase) return;
  if (ResourceName.empty()) {
    Log::Error("Cannot keep the resource {}: it has no name", ResourcePath);
  } else {
    // A name already in the map keeps its earlier entry.
    ResourceBase->try_emplace(ResourceName, resource);
  }
}

}  // namespace zv
