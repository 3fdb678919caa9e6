/*
 * Shows one creature's fullness and cleanliness, asking the server before the panel appears. Show
 * remembers the creature and sends the request, and the answer is drawn only if that creature is
 * still the remembered one.
 */
#include "screens/home/main/nubi_status.h"

#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "world/records/nubi_manager.h"
#include "world/records/nubi_unit.h"

namespace zv {

ZV_COMPONENT(NubiStatus) {
  ZV_LINKS(_name, _pic, _feed_bar, _clean_bar, _feed_value, _clean_value);
}

void NubiStatus::Show(std::shared_ptr<NubiUnit> unit) {
  cacheNubi = std::move(unit);
  NetworkManager::mainRequestHandler().GetNubi(cacheNubi->udid,
                                               Keep(&NubiStatus::OnGetNubiBack, cacheNubi));
}

void NubiStatus::RefreshCurrent() {
  // While the panel is hidden there may be no creature, as Close clears it.
  if (IsActive()) Show(cacheNubi);
}

void NubiStatus::Close() {
  cacheNubi = nullptr;
  SetActive(false);
}

void NubiStatus::OnGetNubiBack(const std::shared_ptr<NubiUnit>& unit, const WireObject& answer) {
  // The record is updated even if the player has moved on. After a failure the panel still opens,
  // with the values already held.
  if (WireObjectUtil::IsSucced(answer)) NubiManager::AddNubi(answer.GetObject("nubi"));
  // The player may have turned to another creature, or to none.
  if (unit != cacheNubi) return;
  SetActive(true);
  WriteValues();
}

void NubiStatus::WriteValues() {
  _name->SetText(cacheNubi->GetName());
  _pic->SetSprite(cacheNubi->GetNpcData().Art2D);
  _feed_value->SetText(cacheNubi->FeedText());
  _feed_bar->SetValue(cacheNubi->FeedRatio());
  _clean_value->SetText(cacheNubi->CleanText());
  _clean_bar->SetValue(cacheNubi->CleanRatio());
}

}  // namespace zv
