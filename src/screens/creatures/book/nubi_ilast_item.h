#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace zv {

class Grid;
struct ItemData;
struct NpcData;
class Sprite;
class SpriteAnimated;

// One cell of the collection book: a species or a decoration, a silhouette until it is collected.
class NubiIlastItem : public Component {
 public:
  void Init(const NpcData& species);
  void Init(const ItemData& item, bool collected);
  void SetEmpty() { ShowAs(nullptr, nullptr); }

  bool isEmpty() const { return !pdata && !idata; }
  Color DecorationTint() const;

  // At most one is set.
  const NpcData* pdata = nullptr;
  const ItemData* idata = nullptr;

 private:
  friend Reflect<NubiIlastItem>;

  void ShowAs(const NpcData* species, const ItemData* item);

  Sprite* _pic = nullptr;
  SpriteAnimated* anim = nullptr;  // Kept still: only the detail pane moves.
  Sprite* _decorate = nullptr;
  Grid* _starGrid = nullptr;
  std::vector<Node*> _stars;
};

}  // namespace zv
