/*
 * Fills one row with a sub-home's name, pictures and creature count, and turns taps and drops on
 * that row into actions. A dropped creature or decoration is first checked against the home, then
 * sent to the server with the loading flower shown. The matching callback changes the record and
 * the screen only after the answer has been accepted. Init has to run first, because the drop
 * methods and the main-home mark dereference the home that it stores.
 */
#include "world/sub_home_panel/sub_home_handler_item.h"

#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/home/main/ui_main.h"
#include "screens/home/sub_home/ui_sub_home.h"
#include "world/creatures/zovevuva_inst.h"
#include "world/decorations/decorate_pool.h"
#include "world/records/decorate_unit.h"
#include "world/records/nubi_unit.h"
#include "world/records/sub_home_unit.h"
#include "world/room/moving_house.h"
#include "world/sub_home_panel/sub_home_handler.h"

namespace zv {
namespace {

constexpr int kFullText = 321;
constexpr int kAlreadyThereText = 411;

}  // namespace

ZV_COMPONENT(SubHomeHandlerItem) {
  ZV_LINKS(_head, _pic, _name, _am, _mainBt);
}

void SubHomeHandlerItem::Init(std::shared_ptr<SubHomeUnit> unit) {
  subHomeUnit = std::move(unit);
  SetActive(true);
  _name->SetText(subHomeUnit->GetName());
  _head->SetSprite(subHomeUnit->GetHeadSprite());
  _pic->SetSprite(subHomeUnit->GetBackgroundSprite());
  _am->SetText(subHomeUnit->CreatureCountText());
  CheckIsMainHome();
}

void SubHomeHandlerItem::CheckIsMainHome() {
  // The mark is compared once, at this call, so it has to be checked again after the main box
  // changes.
  _mainBt->SetActive(subHomeUnit->id == GameMain::GetMainBoxId());
}

void SubHomeHandlerItem::CheckClick() {
  TransformUtil::PlayerTweenScale(this);
  ConfirmGoSubHome();
}

void SubHomeHandlerItem::ConfirmGoSubHome() {
  UI_SubHome::Inst().Show(subHomeUnit);
}

void SubHomeHandlerItem::SetNubi(const ZovevuvaInst& creature) {
  UI_Common& common = UI_Common::Inst();
  const std::shared_ptr<NubiUnit>& unit = creature.pUnit;
  const int cur_nubi = subHomeUnit->CreatureCount();
  // The limit is tested first, so a creature dropped on its own home, when that is full, gets the
  // full hint. A count equal to kMaxCreatures already refuses.
  if (cur_nubi >= SubHomeUnit::kMaxCreatures) return common.ShowCommonHint(kFullText);
  if (unit->pocket_index == subHomeUnit->id) return common.ShowCommonHint(kAlreadyThereText);

  common.ShowLoadingFlower(true);
  NetworkManager::gachaRequest().PutNubiInSubHome(
      unit->udid, subHomeUnit->id, Keep(&SubHomeHandlerItem::OnPutNubiBack, unit, subHomeUnit));
}

void SubHomeHandlerItem::SetDecorate(const DecorateItem& decoration) {
  UI_Common& common = UI_Common::Inst();
  const std::shared_ptr<DecorateUnit>& unit = decoration.dUnit;
  // Decorations have no limit on their number here; only a drop on the home they are already in is
  // turned down before the request.
  if (unit->pocket_index == subHomeUnit->id) return common.ShowCommonHint(kAlreadyThereText);

  common.ShowLoadingFlower(true);
  NetworkManager::gachaRequest().PutDecorateInSubHome(
      unit->id, subHomeUnit->id, Keep(&SubHomeHandlerItem::OnPutDecorate, unit, subHomeUnit));
}

void SubHomeHandlerItem::OnPutNubiBack(const std::shared_ptr<NubiUnit>& cacheNubi,
                                       const std::shared_ptr<SubHomeUnit>& target,
                                       const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  // The new home is read from target and not from subHomeUnit, since Init may have given this row
  // another home while the request was under way.
  cacheNubi->pocket_index = target->id;
  UI_Main& home = UI_Main::Inst();
  home.DestroyNubiInst(*cacheNubi);
  // The home that it left may be on the panel too.
  home.subHomeHandler->Refresh();
  AnnounceMove(*cacheNubi, target->GetName());
  TransformUtil::PlayerTweenScale(_am);
}

void SubHomeHandlerItem::OnPutDecorate(const std::shared_ptr<DecorateUnit>& cacheDecorate,
                                       const std::shared_ptr<SubHomeUnit>& target,
                                       const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  cacheDecorate->pocket_index = target->id;
  UI_Main::Inst()._decoratePool->Follow(cacheDecorate);
  AnnounceMove(*cacheDecorate, target->GetName());
  TransformUtil::PlayerTweenScale(_am);
}

}  // namespace zv
