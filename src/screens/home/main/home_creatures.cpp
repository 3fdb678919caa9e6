/*
 * Keeps the home's creature slots in step with the records and gives each creature a place.
 * InitZoveVuva rebuilds the whole scene for the current box, while AddNubiToScene, DestroyNubiInst
 * and Follow change single creatures. They share the slot list and the list of free spawn points,
 * which shrinks as creatures are placed and is refilled only by InitZoveVuva.
 */
#include "screens/home/main/home_creatures.h"

#include <algorithm>

#include "frame/common_function.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/templates/schema.h"
#include "world/creatures/zovevuva_inst.h"
#include "world/records/nubi_manager.h"
#include "world/records/nubi_unit.h"
#include "world/room/scatter.h"

namespace zv {
namespace {

// How far from the middle of the room a creature without a spawn point may land.
constexpr Vec2 kScatter{2.3f, 0.7f};

}  // namespace

ZV_COMPONENT(HomeCreatures) {
  ZV_LINKS(_background, _nubiPool, _pointGrid, _zovevuvas);
}

void HomeCreatures::Awake() {
  for (Node* point : _pointGrid->Children()) {
    // The name is the point's index in _pointPool, counted from 0.
    point->SetName(std::to_string(_pointPool.size()));
    _pointPool.push_back(point);
  }
}

ZovevuvaInst* HomeCreatures::Find(int udid) const {
  for (ZovevuvaInst* slot : _zovevuvas) {
    if (slot->Shows(udid)) return slot;
  }
  return nullptr;
}

ZovevuvaInst* HomeCreatures::BoxAtPointer() const {
  return LastHit(_zovevuvas, Axis::Both, kTouchDistance,
                 [](const ZovevuvaInst& slot) { return slot.IsInBox(); });
}

ZovevuvaInst* HomeCreatures::CreatureAtPointer() const {
  return LastHit(_zovevuvas, Axis::Both, kTouchDistance,
                 [](const ZovevuvaInst& slot) { return !slot.IsInBox(); });
}

ZovevuvaInst* HomeCreatures::FirstInBox() const {
  const auto boxed = std::ranges::find_if(_zovevuvas, &ZovevuvaInst::IsInBox);
  return boxed == _zovevuvas.end() ? nullptr : *boxed;
}

void HomeCreatures::InitZoveVuva() {
  for (ZovevuvaInst* slot : _zovevuvas) slot->SetEmpty();
  // Each slot has just been emptied, so all the points are free again.
  _points = _pointPool;
  for (auto& unit : NubiManager::GetZoveVuvaByBox(GameMain::GetMainBoxId())) {
    ZovevuvaInst& creature = TakeSlot(std::move(unit));
    // A creature that returns to its saved position takes no spawn point, which leaves more for
    // the others. Boxes are always placed anew.
    if (!creature.IsInBox() && creature.KeepsItsPlace()) {
      creature.GoToSavedPosition();
    } else {
      creature.SetPoistion(GetScenePoint());
      creature.Xnormalized();
      // Comes after the placing, so that the position remembered is the new one.
      creature.RememberPosition();
    }
    creature.CheckEmoji();
  }
}

void HomeCreatures::AddNubiToScene(std::shared_ptr<NubiUnit> unit) {
  // A creature already in the scene keeps its slot and place; a second slot would show it twice.
  if (Find(unit->udid)) return;
  ZovevuvaInst& creature = TakeSlot(std::move(unit));
  creature.SetPoistion(GetScenePoint());
  creature.CheckEmoji();
}

void HomeCreatures::DestroyNubiInst(const NubiUnit& unit) {
  if (ZovevuvaInst* slot = Find(unit.udid)) return slot->SetEmpty();
  Log::Warning("DestroyNubiInst Failed : {}", unit.GetName());
}

void HomeCreatures::Follow(const std::shared_ptr<NubiUnit>& unit) {
  if (unit->pocket_index == GameMain::GetMainBoxId()) return AddNubiToScene(unit);
  // It now lives elsewhere, so its slot is emptied if it has one. Having none is normal here and
  // is not logged.
  if (ZovevuvaInst* slot = Find(unit->udid)) slot->SetEmpty();
}

void HomeCreatures::SelectNubi(int udid) {
  // Visits every slot, so the old outline goes as the new one appears. An id that no slot shows,
  // such as kNobody, clears them all.
  for (ZovevuvaInst* slot : _zovevuvas) slot->ShowBlackLine(slot->Shows(udid));
}

PointStruct HomeCreatures::GetScenePoint() {
  if (_points.empty()) {
    Log::Info("Points Count ={}", _points.size());
    return {.pos = ScatterAround(*_background, kScatter)};
  }
  const int index = Engine::GetRandom().Range(0, static_cast<int>(_points.size()));
  const PointStruct point{index, _points[index]->WorldPosition()};
  // Erased so that the next creature cannot get the same point. The position was read beforehand,
  // as the index then refers to another point or to none.
  _points.erase(_points.begin() + index);
  return point;
}

ZovevuvaInst& HomeCreatures::TakeSlot(std::shared_ptr<NubiUnit> unit) {
  ZovevuvaInst& slot = CommonFunction::TakeHidden(_zovevuvas, _nubiPool);
  slot.Init(std::move(unit));
  return slot;
}

}  // namespace zv
