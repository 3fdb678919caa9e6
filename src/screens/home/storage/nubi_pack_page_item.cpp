/*
 * Draws the tab of one home and counts what is in it. The main home has no SubHomeUnit, so a null
 * pointer means home 0 throughout; IsUseForNubi decides whether creatures or decorations are
 * counted.
 */
#include "screens/home/storage/nubi_pack_page_item.h"

#include "frame/format.h"
#include "frame/game_main.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "world/records/nubi_manager.h"
#include "world/records/sub_home_unit.h"

namespace zv {
namespace {

constexpr int kMainHomeText = 329;

}  // namespace

ZV_COMPONENT(NubiPackPageItem) {
  ZV_LINKS(_back, _pic, _home, _sel, _count);
  ZV_PROPERTIES(IsUseForNubi);
}

void NubiPackPageItem::Init(std::shared_ptr<SubHomeUnit> sub_home) {
  subHomeUnit = std::move(sub_home);
  // Both cases give a record here, so the sprites below need no branch. It is a copy, used for
  // reading only.
  const SubHomeUnit home = subHomeUnit ? *subHomeUnit : SubHomeUnit::MainHome();
  _pic->SetSprite(home.GetHeadSprite());
  _home->SetSprite(home.GetBackgroundSprite());
  ShowCount();
}

void NubiPackPageItem::SetFocus(int box) {
  _sel->SetActive(box == box_id());
  // Recounts whether or not this tab is the chosen one, which HomeTabs relies on in Recount.
  ShowCount();
}

int NubiPackPageItem::box_id() const {
  return subHomeUnit ? subHomeUnit->id : 0;
}

std::string NubiPackPageItem::GetHomeName() const {
  return subHomeUnit ? Verbatim(subHomeUnit->GetName()) : Text(kMainHomeText);
}

void NubiPackPageItem::ShowCount() {
  IsUseForNubi ? ShowNubiCount(box_id()) : ShowDecorateCount(box_id());
}

void NubiPackPageItem::ShowNubiCount(int box) {
  _count->SetText(std::to_string(NubiManager::GetZoveVuvaByBox(box).size()));
}

void NubiPackPageItem::ShowDecorateCount(int box) {
  _count->SetText(std::to_string(GameMain::Inst().GetDecorateByBoxID(box).size()));
}

}  // namespace zv
