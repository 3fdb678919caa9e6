/*
 * Shows one creature's record in a list row and keeps a shared hold on that record, so the row can
 * be redrawn later without being handed it again. Init and SetEmpty switch the row between filled
 * and empty, and RefreshSelf copies the record's present values into the widgets.
 */
#include "screens/creatures/bag/nubi_pack_item.h"

#include "frame/game_main.h"
#include "frame/stars.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "world/records/nubi_unit.h"

namespace zv {

ZV_COMPONENT(NubiPackItem) {
  ZV_LINKS(_pic, _name, _age, _feed, _clean, _feedValue, _cleanValue, _locker, _stars);
}

std::string NubiPackItem::ParseAgeTitle(int days) {
  return NubiUnit::ParseAgeTitle(days);
}

void NubiPackItem::Init(std::shared_ptr<NubiUnit> unit) {
  pUnit = std::move(unit);
  SetActive(true);
  RefreshSelf();
}

void NubiPackItem::SetEmpty() {
  pUnit = nullptr;
  SetActive(false);
}

void NubiPackItem::RefreshSelf() {
  // An empty row has no record to read, so callers may refresh a whole list without checking.
  if (isEmpty()) return;
  const NubiUnit& unit = *pUnit;
  _name->SetText(unit.GetName());
  _pic->SetSprite(unit.GetNpcData().Art2D);
  _age->SetText(unit.AgeText());
  _feed->SetValue(unit.FeedRatio());
  _feedValue->SetText(unit.FeedText());
  _clean->SetValue(unit.CleanRatio());
  _cleanValue->SetText(unit.CleanText());
  ShowStars(_stars, unit.GetNpcData().Rare);
  _locker->SetActive(GameMain::Inst().IsNubiLocked(unit.udid));
}

}  // namespace zv
