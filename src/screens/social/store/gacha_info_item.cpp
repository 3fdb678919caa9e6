/*
 * Shows one pool entry as either a creature or an item and answers a tap on it. Init picks the
 * kind from CoinType and leaves itemData null for a creature, which is how CheckEvent later tells
 * the two apart. While the select button is active, a tap asks for confirmation and then sends the
 * entry's id through UI_GachaInfo; otherwise it animates the picture and, for an item, opens its
 * hint.
 */
#include "screens/social/store/gacha_info_item.h"

#include "data/data_table_manager.h"
#include "data/rows/codes.h"
#include "frame/format.h"
#include "frame/overlay/common_item_hint.h"
#include "frame/overlay/ui_common.h"
#include "frame/transform_util.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/social/store/ui_gacha_info.h"

namespace zv {
namespace {

constexpr int kPickQuestion = 303;

}  // namespace

ZV_COMPONENT(GachaInfoItem) {
  ZV_LINKS(_item, _nubi, _name, _rate, _sel, _selText);
}

void GachaInfoItem::Init(const MarketData& md) {
  id = md.ID;
  const bool is_creature = md.CoinType == PoolEntryKind::kCreature;
  itemData = is_creature ? nullptr : &DataTableManager::GetItemData(md.Item);
  SetActive(true);
  // Init turns picking off, so a caller that wants it on must call ActiveSelBt after Init.
  ActiveSelBt(false);
  _nubi->SetActive(is_creature);
  _item->SetActive(!is_creature);
  if (is_creature) {
    const NpcData& species = DataTableManager::GetNpcData(md.Item);
    _nubi->SetSprite(species.Art2D);
    _name->SetText(species.GetName());
  } else {
    _item->SetSprite(itemData->Art2D);
    _name->SetText(itemData->GetName() + " x" + std::to_string(md.Amount));
  }
}

void GachaInfoItem::SetRate(std::string_view value) {
  _rate->SetText(value);
}

void GachaInfoItem::CheckEvent() {
  UI_Common& common = UI_Common::Inst();
  if (_sel->IsActive()) {
    return common.ShowConfirmWindow(Text(kPickQuestion, {{"%a", _name->Text()}}),
                                    Weak(&GachaInfoItem::ConfirmSelectFree));
  }
  TransformUtil::PlayerTweenScale(itemData ? _item : _nubi);
  if (itemData) common.commonItemHint->Show(*itemData);
}

void GachaInfoItem::ConfirmSelectFree() {
  UI_GachaInfo::Inst().SendFreeSelect(id);
}

}  // namespace zv
