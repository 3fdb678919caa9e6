/*
 * Looks up the atlases "nubi0" to "nubi5" and "items" once, when the service is attached, and
 * keeps the pointers for later lookups.
 */
#include "data/asset_manager.h"

#include "platform/render/assets.h"
#include "platform/templates/schema.h"

namespace zv {
namespace {

// The index is one below the member's number: 0 is _nubiGroup1 and "nubi0".
constexpr const Atlas* AssetManager::*kNubiGroups[] = {
    &AssetManager::_nubiGroup1, &AssetManager::_nubiGroup2, &AssetManager::_nubiGroup3,
    &AssetManager::_nubiGroup4, &AssetManager::_nubiGroup5, &AssetManager::_nubiGroup6};

}  // namespace

ZV_COMPONENT(AssetManager) {}

void AssetManager::OnAttach() {
  Service::OnAttach();
  const Assets& assets = Engine::GetAssets();
  for (int i = 0; i < std::ssize(kNubiGroups); ++i) {
    this->*kNubiGroups[i] = assets.FindAtlas("nubi" + std::to_string(i));
  }
  _itemAtlas = assets.FindAtlas("items");
}

const Atlas* AssetManager::GetNubiAtlas(int atNo) const {
  // Both -1 and 6 fall back to index 0.
  return this->*kNubiGroups[atNo >= 0 && atNo < std::ssize(kNubiGroups) ? atNo : 0];
}

}  // namespace zv
