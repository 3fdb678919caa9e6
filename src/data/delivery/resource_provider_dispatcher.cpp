/*
 * Picks a host in two steps: a filter leaves the game file hosts that share the lowest Order, and
 * a random draw takes one.
 */
#include "data/delivery/resource_provider_dispatcher.h"

#include <limits>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/engine.h"

namespace zv {

void ResourceProviderDispatcher::SetConfig(std::shared_ptr<const FileServerGroup> config) {
  if (!config) {
    Log::Error("ResourceProviderDispatcher config = null");
    return;
  }
  _fileServerGroup = std::move(config);
  const std::vector<const FileHostInfo*> candidates = Candidates();
  if (candidates.empty()) return;
  // Copied, because the candidates point into the group, which a later call may release.
  _defaultGameFile = *Engine::GetRandom().Pick(candidates);
  Log::Info("_defaultGameFile : {}", _defaultGameFile->Name);
}

// One pass: orders 3, 1, 2, 1 leave the two hosts of order 1. An earlier choice sets the starting
// bound, and its equals still pass.
std::vector<const FileHostInfo*> ResourceProviderDispatcher::Candidates() const {
  std::vector<const FileHostInfo*> candidates;
  int lowest = _defaultGameFile ? _defaultGameFile->Order : std::numeric_limits<int>::max();
  for (const FileHostInfo& host : _fileServerGroup->ServerList) {
    if (host.Kind != FileHostKind::GameFile || host.Order > lowest) continue;
    if (host.Order < lowest) candidates.clear();
    lowest = host.Order;
    candidates.push_back(&host);
  }
  return candidates;
}

}  // namespace zv
