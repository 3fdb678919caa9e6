/*
 * Fits a carried creature to the sub-home screen: it lends the room's bounds and bubbles, and
 * turns a drop on the back button into a request to move to the main home. The button appears on
 * pick-up, is highlighted during the carry and hides on the drop. The record and both screens
 * change only after the server's answer is accepted.
 */
#include "world/creatures/sub_home_nubi_inst.h"

#include "frame/overlay/ui_common.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "screens/home/main/home_creatures.h"
#include "screens/home/main/ui_main.h"
#include "screens/home/sub_home/ui_sub_home.h"
#include "world/decorations/drop_button.h"
#include "world/records/nubi_unit.h"
#include "world/room/moving_house.h"

namespace zv {

ZV_COMPONENT(SubHomeNubiInst) {
  schema.Extends<RoomCreature>();
}

void SubHomeNubiInst::Xnormalized() {
  ClampXY(GetNode(), *Room()._p1, *Room()._p2);
}

void SubHomeNubiInst::CheckEmoji() {
  // Once fed, it loses whichever bubble is bound, not just the hungry one. An empty object goes on
  // to the base check.
  if (!IsEmpty() && !pUnit->IsHungry()) return ReleaseCurrentEmoji();
  RoomCreature::CheckEmoji();
}

UI_SubHome& SubHomeNubiInst::Room() {
  return UI_SubHome::Inst();
}

EmojiPool& SubHomeNubiInst::Bubbles() const {
  return *Room().emojiPool;
}

void SubHomeNubiInst::OnPickedUp() {
  Room().ActiveBackToMainBt(true);
}

void SubHomeNubiInst::OnCarried() {
  Room()._backToMainBt->Highlight();
}

void SubHomeNubiInst::OnDropped() {
  Room().ActiveBackToMainBt(false);
  if (!Room()._backToMainBt->IsUnderPointer()) return;
  UI_Common::Inst().ShowLoadingFlower(true);
  // The record travels with the request, because this pooled object may show another creature when
  // the answer comes.
  NetworkManager::gachaRequest().PutNubiInSubHome(pUnit->udid, kMainHomeId,
                                                  Keep(&SubHomeNubiInst::OnPutNubiBack, pUnit));
}

void SubHomeNubiInst::OnPutNubiBack(const std::shared_ptr<NubiUnit>& unit,
                                    const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  // The record gets its new home before the main screen is told to follow it.
  unit->pocket_index = kMainHomeId;
  AnnounceMove(*unit, MainHomeName());
  UI_Main::Inst().creatures->Follow(unit);
  // The steps above need only the record, so the move is completed even if this object is gone.
  // Those below touch the object and its room.
  if (IsDestroyed()) return;
  if (Shows(unit->udid)) SetEmpty();
  Room().RefreshInfo();
}

}  // namespace zv
