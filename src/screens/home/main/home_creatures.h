#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace zv {

struct NubiUnit;
struct PointStruct;
class ZovevuvaInst;

// The pool of the home screen's creatures, and the places that it gives them.
class HomeCreatures : public Component {
 public:
  static constexpr int kNobody = -1;

  const std::vector<ZovevuvaInst*>& Slots() const { return _zovevuvas; }
  // These three give none when nothing matches. Of several under the pointer, the last is hit.
  ZovevuvaInst* Find(int udid) const;
  ZovevuvaInst* BoxAtPointer() const;
  ZovevuvaInst* CreatureAtPointer() const;
  ZovevuvaInst* FirstInBox() const;

  // Places the creatures of the home that is shown anew.
  void InitZoveVuva();
  void AddNubiToScene(std::shared_ptr<NubiUnit> unit);
  void DestroyNubiInst(const NubiUnit& unit);
  // After a creature has changed its home: shows it exactly when that home is the one shown.
  void Follow(const std::shared_ptr<NubiUnit>& unit);
  void SelectNubi(int udid);

  // Takes a free spawn point, or any place once they are used up.
  PointStruct GetScenePoint();

 private:
  friend Reflect<HomeCreatures>;

  void Awake() override;
  ZovevuvaInst& TakeSlot(std::shared_ptr<NubiUnit> unit);

  Node* _background = nullptr;
  Node* _nubiPool = nullptr;
  Node* _pointGrid = nullptr;
  std::vector<ZovevuvaInst*> _zovevuvas;
  std::vector<Node*> _pointPool;
  std::vector<Node*> _points;  // Those still free.
};

}  // namespace zv
