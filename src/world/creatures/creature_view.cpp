/*
 * Ties a creature's record to the nodes that draw it. Init sets the record, frames, size, depth
 * and flies together, and CheckFly later compares the record with the flies on show.
 */
#include "world/creatures/creature_view.h"

#include "frame/sound_manager.h"
#include "platform/base/random.h"
#include "platform/templates/schema.h"
#include "platform/widgets/sprite.h"
#include "world/creatures/sprite_animated.h"
#include "world/records/nubi_unit.h"

namespace zv {

ZV_COMPONENT(CreatureView) {
  ZV_LINKS(_pic, anim);
  ZV_OPTIONAL_LINKS(_flyEff);
}

void CreatureView::PlayFeedSound() {
  SoundManager::Inst().PlaySound(Engine::GetRandom().Pick(Feed_Sounds));
}

// The unit must not be null, since its data is read at once. A view that was hidden is shown
// again.
void CreatureView::Init(std::shared_ptr<NubiUnit> unit) {
  pUnit = std::move(unit);
  SetActive(true);
  anim->ShowSpecies(pUnit->GetNpcData());
  _pic->GetNode().SetScale(pUnit->SizeByAge());
  // A batch would order the atlases by what is in view, which changes as the room scrolls.
  _pic->GetNode().SetDepth(pUnit->GetNpcData().AtlasNo);
  if (_flyEff) _flyEff->SetActive(pUnit->HasFlies());
}

const NpcData::Animations& CreatureView::animations() const {
  return anim->AniGroup();
}

void CreatureView::HideFlies() {
  if (_flyEff) _flyEff->SetActive(false);
}

void CreatureView::CheckFly() {
  // The record is null before Init and in a room slot that was emptied.
  if (pUnit && !pUnit->HasFlies()) HideFlies();
}

}  // namespace zv
