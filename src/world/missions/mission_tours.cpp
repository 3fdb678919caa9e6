// The missions in which a spotlight leads from the home into the store. The spotlight takes the
// player's taps, so each step presses its target for them.

#include "data/rows/ids.h"
#include "data/rows/mission_data.h"
#include "frame/corutine_instance.h"
#include "frame/overlay/ui_circle_mask.h"
#include "frame/overlay/ui_dialog.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"
#include "screens/home/main/function_menu.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/store/gacha_item.h"
#include "screens/social/store/gacha_manager.h"
#include "screens/social/store/ui_store.h"
#include "world/missions/mission_manager.h"
#include "world/records/nubi_manager.h"

namespace zv {
namespace {

constexpr float kStoreOpeningSeconds = 0.5f;

Node& StoreEntry() {
  return UI_Main::Inst().functionMenu->_menus.at(FunctionMenu::kStore)->GetNode();
}

// These two give none while the store is not open.
GachaItem* FirstGacha() {
  const UI_Store* store = UI_Store::FindInst();
  return store ? store->gachaManager->GetGachaItemByID(MarketId::kFirstGacha) : nullptr;
}

Node* ShopTab() {
  const UI_Store* store = UI_Store::FindInst();
  return store ? &store->_pages[UI_Store::kShopPage]->GetNode() : nullptr;
}

void CloseSpotlight() {
  if (UI_CircleMask* spotlight = UI_CircleMask::FindInst()) spotlight->Close();
}

}  // namespace

void MissionManager::ExcuteEvent_00010_1() {
  if (NubiManager::NubiAmount() == 0) BeginTour(&MissionManager::ExcuteEvent_00010_2);
}

void MissionManager::ExcuteEvent_00010_5() {
  const GachaItem* gacha = FirstGacha();
  PointAt(gacha ? &gacha->_amount->GetNode() : nullptr, &MissionManager::ExcuteEvent_00010_6);
}

void MissionManager::ExcuteEvent_00010_6() {
  if (GachaItem* gacha = FirstGacha()) gacha->CheckEvent();
  CloseSpotlight();
}

void MissionManager::ExcuteEvent_00014_5() {
  PointAt(ShopTab(), &MissionManager::ExcuteEvent_00014_6);
}

void MissionManager::ExcuteEvent_00014_6() {
  if (Node* tab = ShopTab()) {
    UI_Store::Inst().ClickPage(*tab);
    UI_Dialog::Inst().ShowDialogue(cacheMission->Dialog2);
  }
  CloseSpotlight();
}

// Done at once, so a tour that is broken off is not offered again.
void MissionManager::BeginTour(Step next) {
  UI_Dialog::Inst().ShowDialogue(cacheMission->Dialog1, Weak(next));
  SetCompelete();
}

void MissionManager::PointAtMenuButton(Step next) {
  PointAt(UI_Main::Inst()._menuBt, next);
}

void MissionManager::PointAtStoreEntry(Step next) {
  if (!UI_Main::Inst().IsMenuPanelOpen()) UI_Main::Inst().ClickMenuBt();
  PointAt(&StoreEntry(), next);
}

void MissionManager::EnterStore(Step next) {
  FunctionMenu& menu = *UI_Main::Inst().functionMenu;
  menu.ClickMenu(StoreEntry());
  // Left open, it could cover the gift box that the player comes home to.
  menu.Close();
  CorutineInstance::TimeWaitEvent(Weak(next), kStoreOpeningSeconds);
  CloseSpotlight();
}

void MissionManager::PointAt(Node* target, Step next) {
  if (!target || !target->IsShown()) return CloseSpotlight();
  UI_CircleMask& spotlight = UI_CircleMask::Inst();
  spotlight.Show(*target);
  spotlight.AddClickEvent(Weak(next));
}

}  // namespace zv
