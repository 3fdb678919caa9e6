/*
 * Places a visited home's creature and answers a tap on it with a reaction and a name hint.
 */
#include "screens/home/viewer/hview_nubi.h"

#include "frame/overlay/nubi_name_hint.h"
#include "frame/overlay/ui_common.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/sprite.h"
#include "screens/home/viewer/ui_home_viewer.h"
#include "world/creatures/sprite_animated.h"
#include "world/records/nubi_unit.h"
#include "world/room/scatter.h"

namespace zv {
namespace {

constexpr Vec2 kScatter{1.8f, 0.7f};  // In world units, to either side.

}  // namespace

ZV_COMPONENT(HviewNubi) {
  schema.Link("_nubi", &HviewNubi::_pic, true);
  schema.Link("_anim", &HviewNubi::anim, true);
  ZV_LINKS(_flyEff);
}

void HviewNubi::Init(std::shared_ptr<NubiUnit> unit) {
  // The argument is moved from here, so the lines below go through pUnit instead.
  CreatureView::Init(std::move(unit));
  // Only 0, 0 counts as unplaced: a creature at 0, 0.5 still keeps its stored local position.
  if (pUnit->x != 0 || pUnit->y != 0) return GetNode().SetLocalPosition({pUnit->x, pUnit->y});
  GetNode().SetWorldPosition(ScatterAround(*UI_HomeViewer::Inst()._mainHomeBG, kScatter));
}

void HviewNubi::CheckAni() {
  _anim().React();
  const std::string name = pUnit->GetName();
  UI_Common::Inst().nubiNameHint->Show(name, GetNode());
  Log::Info("{}", name);
}

int HviewNubi::GetNubiUdid() const {
  return pUnit->udid;
}

}  // namespace zv
