/*
 * Runs the slot machine screen around the spin itself: the list of machines, their tabs and the
 * two panels. Show hides the screen and asks for the list; GetLabarListBack then reveals it with
 * the first machine, or closes it if the list is refused or empty. SetPool makes a machine the
 * current one and sets up the whole screen for it, while ReUpdatePool renews just the count, the
 * price and the stock.
 */
#include "screens/social/slot_machine/ui_labar.h"

#include "data/data_table_manager.h"
#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/home_focus.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/slot_machine/detail_panel.h"
#include "screens/social/slot_machine/labar_item.h"
#include "screens/social/slot_machine/labar_shop.h"

namespace zv {
namespace {

constexpr int kSpinCountText = 359;
constexpr int kOwnedText = 361;
constexpr int kNoMachinesText = 90551;

constexpr float kOtherTabAlpha = 0.5f;

// The link between a tab and its machine. The tabs get this name when the list arrives, and
// CheckPageSel and ClickItem compare against it, so all three must use the same form.
std::string TabName(const LabarUnit& unit) {
  return std::to_string(unit.market_id);
}

const ItemData& TopPrize(const LabarUnit& unit) {
  return DataTableManager::GetItemData(unit.GetMarketData().Item);
}

}  // namespace

ZV_COMPONENT(UI_LaBar) {
  schema.Extends<UIScreen>();
  ZV_LINKS(detailPanel, labarShop, _slots, _fx, _pageGrid, _pageItems, _topTitle, _topPic,
           _costItem, _costValue, _costItem2, _costValue2, _currentValue, _priceTitle,
           _labaCountTitle, _labarBanner, _stopFace);
  ZV_HANDLERS(ClickItem, ClickSpan, ClickDetail, ClickMarket);
}

void UI_LaBar::Show() {
  SetActive(false);
  // Clears the spin index and takes the cover off the spin button.
  SetSpinIndex(0);
  HomeFocus::SetFocus(false);
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().SendGetLabarList(Keep(&UI_LaBar::GetLabarListBack));
  detailPanel->SetActive(false);
  labarShop->SetActive(false);
}

void UI_LaBar::Close() {
  DestroySelf();
  UI_Main::Inst().SetActive(true);
  HomeFocus::SetFocus(true);
  SoundManager::Inst().PlaySound("poo01");
}

void UI_LaBar::GetLabarListBack(const WireObject& answer) {
  // Accept gets the answer even if the screen is gone by now; the widgets may be used only after
  // the next check.
  const bool accepted = WireObjectUtil::Accept(answer);
  if (IsDestroyed()) return;
  // The screen is still hidden here and holds the focus back from the home, so it has to close to
  // bring the main screen back.
  if (!accepted) return Close();

  labarUnits.clear();
  for (const WireObject& machine : answer.GetArray("back_data")) {
    labarUnits.push_back(std::make_shared<LabarUnit>(machine));
  }
  if (labarUnits.empty()) {
    UI_Common::Inst().ShowCommonHint(kNoMachinesText);
    return Close();
  }

  SetActive(true);
  CommonFunction::FillRows(_pageItems, _pageGrid, labarUnits, [](Node& tab, const Machine& unit) {
    tab.SetName(TabName(*unit));
    tab.At<Sprite>("Pic").SetSprite(TopPrize(*unit).Art2D);
  });
  _pageGrid->Reposition();
  // Needs the tabs to be named already, because SetPool highlights one of them by name. The index
  // is valid since an empty list has returned above.
  SetPool(labarUnits[cur_labar]);
}

// Initialising the reels redraws all their positions and puts their lights out. So this must not
// run between the first stopped reel and EndSpin, or the result would vanish.
void UI_LaBar::SetPool(const Machine& unit) {
  curLabarUnit = unit;
  CheckPageSel(*unit);
  ReUpdatePool(*unit);

  const MarketData& machine = unit->GetMarketData();
  const ItemData& coin = DataTableManager::GetItemData(machine.CoinType);
  for (Sprite* picture : {_costItem, _costItem2}) picture->SetSprite(coin.Art2D);
  // Kept besides being given to the reels, because StartReels draws the symbols of a lost spin
  // from it.
  demoGroup = DataTableManager::GetMarketGroup(machine.P1);
  for (LaBarItem* reel : _slots) reel->Init(demoGroup);
  _topPic->SetSprite(TopPrize(*unit).Art2D);
  _topTitle->SetText(TopPrize(*unit).GetName());
  _labarBanner->Load("Texture/labar" + std::to_string(machine.Amount));
}

// Price and count both depend on `daily_count`, so a new count shows only after another call.
void UI_LaBar::ReUpdatePool(const LabarUnit& unit) {
  _labaCountTitle->SetText(Text(kSpinCountText, {{"%a", unit.daily_count}}));
  const std::string cost = "x" + std::to_string(unit.GetCostValue());
  for (Label* label : {_costValue, _costValue2}) label->SetText(cost);
  ShowOwned(unit.GetCurrentCostAmount());
}

// Separate from ReUpdatePool so that GetSpinResult can show an amount other than the present
// stock.
void UI_LaBar::ShowOwned(int amount) {
  _currentValue->SetText(Text(kOwnedText, {{"%a", amount}}));
}

void UI_LaBar::CheckPageSel(const LabarUnit& unit) {
  for (Node* tab : _pageItems) tab->SetAlpha(tab->Name() == TabName(unit) ? 1 : kOtherTabAlpha);
}

void UI_LaBar::ClickItem(Node& tab) {
  TransformUtil::PlayerTweenScale(tab);
  // Another machine would reshuffle the reels that have stopped, and so garble the result.
  if (spin_lock) return;
  for (const Machine& unit : labarUnits) {
    if (TabName(*unit) != tab.Name()) continue;
    SetPool(unit);
    return SoundManager::Inst().PlaySound("s_put");
  }
}

void UI_LaBar::ClickDetail(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  SoundManager::Inst().PlaySound("s_count");
  detailPanel->Show(*curLabarUnit);
}

void UI_LaBar::ClickMarket(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  SoundManager::Inst().PlaySound("s_count");
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().SendGetLabarShops(Keep(&UI_LaBar::OnGetLabarShopBack));
}

// The panel belongs to this screen, so an answer that arrives after closing is still passed to
// Accept but not shown.
void UI_LaBar::OnGetLabarShopBack(const WireObject& answer) {
  if (WireObjectUtil::Accept(answer) && !IsDestroyed()) labarShop->Show(answer);
}

}  // namespace zv
