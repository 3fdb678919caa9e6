/*
 * Builds the row of home tabs and reports when the player moves to another one. Load uses the
 * sub-homes held in GameMain or fetches them first; both ways meet in PutHomes, which marks the
 * tab of curPage. A tap runs onPageChanged only if the home differs, while a call to SetPage alone
 * does not run it.
 */
#include "screens/home/storage/home_tabs.h"

#include "frame/common_function.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "screens/home/storage/nubi_pack_page_item.h"

namespace zv {

ZV_COMPONENT(HomeTabs) {
  ZV_LINKS(_pageGrid, _pageItems);
  ZV_PROPERTIES(reach);
  ZV_HANDLERS(ClickPageItem);
}

void HomeTabs::Load(Once<> on_loaded, Once<> on_refused) {
  if (GameMain::Inst()._subHomes.empty()) {
    _pageGrid->SetActive(false);
    return NetworkManager::gachaRequest().SendGetSubHomes(
        Keep(&HomeTabs::GetSubHomeDataBack, std::move(on_loaded), std::move(on_refused)));
  }
  PutHomes();
  on_loaded.Run();
}

void HomeTabs::SetPage(int home_id) {
  curPage = home_id;
  for (NubiPackPageItem* tab : _pageItems) tab->SetFocus(curPage);
}

void HomeTabs::GetSubHomeDataBack(Once<> on_loaded, Once<> on_refused, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer, Indicator::None)) return on_refused.Run();
  GameMain::Inst().ReplaceSubHomes(answer);
  // The homes are handed to GameMain by now, so on_loaded runs even if the strip is gone.
  if (!IsDestroyed()) PutHomes();
  on_loaded.Run();
}

void HomeTabs::PutHomes() {
  SubHomeList homes = GameMain::Inst().GetSortedSubHome();
  // The null in front becomes the main home's tab. Its box_id is 0, the initial curPage, so it
  // starts out marked.
  homes.insert(homes.begin(), nullptr);
  CommonFunction::FillRows(_pageItems, _pageGrid, homes, [](NubiPackPageItem& tab, auto sub_home) {
    sub_home ? tab.Init(sub_home) : tab.SetAsMain();
  });
  _pageGrid->Reposition();
  _pageGrid->SetActive(true);
  SetPage(curPage);
}

void HomeTabs::ClickPageItem() {
  const NubiPackPageItem* tab = FirstHit(_pageItems, Axis::X, reach);
  if (!tab) return;
  TransformUtil::PlayerTweenScale(tab);
  if (tab->box_id() != curPage) {
    SetPage(tab->box_id());
    onPageChanged();
  }
  SoundManager::Inst().PlaySound("close");
  UI_Common::Inst().ShowSideHint(tab->GetHomeName());
}

}  // namespace zv
