#pragma once

#include <map>
#include <string>

#include "platform/scene/service.h"

namespace zv {

class Atlas;
class Picture;

// The atlases of creatures and items, which the engine owns, and the downloaded pictures.
class AssetManager : public Service<AssetManager> {
 public:
  // The first atlas for a number that names none.
  const Atlas* GetNubiAtlas(int atNo) const;

  const Atlas* _nubiGroup1 = nullptr;
  const Atlas* _nubiGroup2 = nullptr;
  const Atlas* _nubiGroup3 = nullptr;
  const Atlas* _nubiGroup4 = nullptr;
  const Atlas* _nubiGroup5 = nullptr;
  const Atlas* _nubiGroup6 = nullptr;
  const Atlas* _itemAtlas = nullptr;
  // By the path that they were asked for with. Kept for the whole run.
  std::map<std::string, std::shared_ptr<Picture>> textureAsset;

 private:
  void OnAttach() override;
};

}  // namespace zv
