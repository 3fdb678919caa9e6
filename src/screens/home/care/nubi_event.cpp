/*
 * Runs the care menu of one creature on the home screen. Show stores the creature's object and
 * record and lays the cells around it, and has to come before the first Update, which reads both.
 * A tapped or held cell goes through ExcuteItem to Care::Send, and the answer returns through
 * ApplyCare. Update moves the cells along and clears the main screen's selection once they can't
 * follow.
 */
#include "screens/home/care/nubi_event.h"

#include "platform/templates/schema.h"
#include "screens/creatures/name_card/nubi_name_card.h"
#include "screens/home/care/care_action.h"
#include "screens/home/care/radial_cells.h"
#include "screens/home/main/home_creatures.h"
#include "screens/home/main/ui_main.h"
#include "world/creatures/zovevuva_inst.h"
#include "world/missions/mission_manager.h"
#include "world/records/nubi_unit.h"
#include "world/rules/experience.h"

namespace zv {

ZV_COMPONENT(NubiEvent) {
  ZV_LINKS(_grid);
  ZV_HANDLERS(ExcuteItem);
}

void NubiEvent::Show(ZovevuvaInst& creature) {
  nubiinst = &creature;
  nu = creature.pUnit;
  SetActive(true);
  _grid->OpenAround(creature, Weak(&NubiEvent::ExcuteItem));
  MissionManager::Inst().CheckLocalMissions(MissionId::kShopTour);
}

void NubiEvent::ExcuteItem(Node& cell) {
  if (cell.Name() == Care::kNameCardCell) return ShowNameCard();
  const int item_id = Care::ItemOf(cell);
  Care::Send(*nu, item_id, Keep(&NubiEvent::OnFeedBack, item_id),
             Keep(&NubiEvent::OnCleanBack, item_id));
}

void NubiEvent::ShowNameCard() {
  NubiNameCard& card = *UI_Main::Inst()._nubiNameCard;
  card.Show(nu);
  if (!nubiinst->animations().empty()) card.SetAnimationGroup(nubiinst->animations());
}

void NubiEvent::Update() {
  const bool isGridShow = _grid->Follow(*nubiinst, nu->udid);
  if (!isGridShow) UI_Main::Inst().ClearSelection();
}

void NubiEvent::OnFeedBack(int feed_item, const WireObject& answer) {
  ApplyCare(feed_item, answer);
}

void NubiEvent::OnCleanBack(int feed_item, const WireObject& answer) {
  // Only a wash is followed by CheckFly, and only while the creature is still in the room.
  if (ZovevuvaInst* creature = ApplyCare(feed_item, answer)) creature->CheckFly();
}

ZovevuvaInst* NubiEvent::ApplyCare(int feed_item, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return nullptr;
  const auto unit = Care::Apply(answer, feed_item);
  _grid->UpdateAmounts();
  // Looked up by the answer's udid and not taken from nubiinst, since the menu may have moved to
  // another creature while the request ran.
  ZovevuvaInst* creature = UI_Main::Inst().creatures->Find(unit->udid);
  if (creature) Care::Delight(*creature, feed_item);
  TakeExperience(answer);
  return creature;
}

}  // namespace zv
