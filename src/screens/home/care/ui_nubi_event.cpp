/*
 * Runs the care menu of the sub-home as a screen of its own. Show stores the record and a handle
 * to the creature, ExcuteItem sends the request for a tapped or held cell, and ApplyCare takes the
 * answer. The room may have closed by then, so the answer's code asks FindInst for it and leaves
 * out the room's part if there is none; records and experience are updated either way.
 */
#include "screens/home/care/ui_nubi_event.h"

#include "platform/templates/schema.h"
#include "screens/creatures/name_card/nubi_name_card.h"
#include "screens/home/care/care_action.h"
#include "screens/home/care/radial_cells.h"
#include "screens/home/main/ui_main.h"
#include "screens/home/sub_home/ui_sub_home.h"
#include "world/creatures/sub_home_nubi_inst.h"
#include "world/missions/mission_manager.h"
#include "world/records/nubi_unit.h"
#include "world/rules/experience.h"

namespace zv {

ZV_COMPONENT(UI_NubiEvent) {
  ZV_LINKS(_grid);
  ZV_HANDLERS(ExcuteItem);
}

void UI_NubiEvent::Show(std::shared_ptr<NubiUnit> unit, RoomCreature& target) {
  nu = std::move(unit);
  _target = &target;
  Show();
  _grid->OpenAround(target, Weak(&UI_NubiEvent::ExcuteItem));
  MissionManager::Inst().CheckLocalMissions(MissionId::kShopTour);
}

void UI_NubiEvent::ExcuteItem(Node& cell) {
  if (cell.Name() == Care::kNameCardCell) return ShowNameCard();
  Care::Send(*nu, Care::ItemOf(cell), Keep(&UI_NubiEvent::OnFeedBack, Care::ItemOf(cell)),
             Keep(&UI_NubiEvent::OnCleanBack, Care::ItemOf(cell)));
}

void UI_NubiEvent::Update() {
  // The handle is tested first because Follow needs the creature itself. When either test fails,
  // the menu and the room's detail view close together.
  if (_target && _grid->Follow(*_target, nu->udid)) return;
  Hide();
  if (UI_SubHome* room = UI_SubHome::FindInst()) room->CloseNubiDetail();
}

void UI_NubiEvent::ShowNameCard() {
  UI_SubHome& room = UI_SubHome::Inst();
  NubiNameCard& card = *UI_Main::Inst()._nubiNameCard;
  // The room steps aside before the card opens, and the card's onCloseEvent calls it back.
  room.MakeWayForNameCard();
  card.Show(nu);
  card.onCloseEvent = room.Weak(&UI_SubHome::OnBackFromNameCard);
}

void UI_NubiEvent::OnFeedBack(int feed_item, const WireObject& answer) {
  ApplyCare(feed_item, answer);
}

void UI_NubiEvent::OnCleanBack(int feed_item, const WireObject& answer) {
  const auto unit = ApplyCare(feed_item, answer);
  if (UI_SubHome* room = UI_SubHome::FindInst(); room && unit) room->CheckFly(unit->udid);
}

std::shared_ptr<NubiUnit> UI_NubiEvent::ApplyCare(int feed_item, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return nullptr;
  // The test of nu == unit below compares the record objects, not their ids, so it relies on
  // getting back the same object that the menu holds.
  auto unit = Care::Apply(answer, feed_item);
  _grid->UpdateAmounts();
  if (UI_SubHome* room = UI_SubHome::FindInst()) {
    room->CheckEmoji(unit->udid);
    if (SubHomeNubiInst* creature = room->Find(unit->udid)) Care::Delight(*creature, feed_item);
    // The player may have turned to another creature, or to none.
    if (IsActive() && nu == unit) room->ShowNubiDetail(*unit);
  }
  TakeExperience(answer);
  return unit;
}

}  // namespace zv
