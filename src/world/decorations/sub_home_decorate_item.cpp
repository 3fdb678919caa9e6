/*
 * Fits a dragged decoration to the sub-home screen: its limits, its bin and one more target, which
 * sends it back to the main home. A drop on that target only asks the server. The record, the main
 * home's pool and this view change once the answer is accepted.
 */
#include "world/decorations/sub_home_decorate_item.h"

#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "screens/home/main/ui_main.h"
#include "screens/home/sub_home/ui_sub_home.h"
#include "world/decorations/decorate_pool.h"
#include "world/records/decorate_unit.h"
#include "world/room/moving_house.h"

namespace zv {

ZV_COMPONENT(SubHomeDecorateItem) {
  schema.Extends<DecorateView>();
}

TrashButton& SubHomeDecorateItem::Trash() const {
  return *UI_SubHome::Inst()._decorateDeleteBt;
}

void SubHomeDecorateItem::Xnormalized() {
  ClampXY(GetNode(), *UI_SubHome::Inst()._p1, *UI_SubHome::Inst()._p2);
}

void SubHomeDecorateItem::ShowDropTargets(bool show) {
  UI_SubHome::Inst().ActiveBackToMainBt(show);
}

void SubHomeDecorateItem::HighlightDropTargets() {
  UI_SubHome::Inst()._backToMainBt->Highlight();
}

void SubHomeDecorateItem::DropOnTargets() {
  if (!UI_SubHome::Inst()._backToMainBt->IsUnderPointer()) return;
  UI_Common::Inst().ShowLoadingFlower(true);
  // The unit goes along with the request, because this view may be destroyed or show another unit
  // when the answer comes.
  NetworkManager::gachaRequest().PutDecorateInSubHome(
      dUnit->id, kMainHomeId, Keep(&SubHomeDecorateItem::OnPutDecorate, dUnit));
}

void SubHomeDecorateItem::OnDeleted() {
  SoundManager::Inst().PlaySound("s_count");
  if (!IsDestroyed()) UI_SubHome::Inst().RefreshInfo();
}

void SubHomeDecorateItem::OnPutDecorate(const std::shared_ptr<DecorateUnit>& unit,
                                        const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  unit->pocket_index = kMainHomeId;
  AnnounceMove(*unit, MainHomeName());
  UI_Main::Inst()._decoratePool->Follow(unit);
  // The steps above concern the records and the main home, so they happen even without this view.
  if (IsDestroyed()) return;
  if (Shows(*unit)) SetActive(false);
  UI_SubHome::Inst().RefreshInfo();
}

}  // namespace zv
