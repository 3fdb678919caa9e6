/*
 * Loads the shop's slots into rows, finds the row under the pointer and filters rows by coin type.
 * Show requests the list and hides the grid; the answer makes a shared MarketItem for each record,
 * starts the countdown and shows the grid again. The base page repeats the request when the time
 * is up. The chosen filter is kept in _filterPage, which decides the marked button and is passed
 * on to SetFilterItem.
 */
#include "screens/social/store/shop_manager.h"

#include "frame/common_function.h"
#include "frame/hit_test.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "screens/social/store/shop_item.h"
#include "screens/social/store/ui_store.h"

namespace zv {
namespace {

constexpr int kTitleText = 131;
constexpr int kNoFilter = 0;
constexpr float kSlotReach = 0.15f;

}  // namespace

ZV_COMPONENT(ShopManager) {
  ZV_LINKS(_grid, _scrollVirew, _time, _filter, _filterBt, _items);
  ZV_HANDLERS(ClickPanel, ClickFilter, ClickFilterBt, CloseFilter);
}

void ShopManager::Show() {
  SetActive(true);
  RequestList();
  _time->SetText("");
  UI_Store::Inst().SetTitle(kTitleText, "shop");
  CloseFilter();
  _grid->SetActive(false);
}

void ShopManager::RequestList() {
  NetworkManager::marketRequest().SendGetShops(Keep(&ShopManager::OnGetShopData));
}

void ShopManager::OnGetShopData(const WireObject& answer) {
  Log::Info("OnGetShopData");
  if (!AcceptList(answer)) return;
  std::vector<ShopItem::Slot> slots;
  for (const WireObject& data : answer.GetArray("items")) {
    slots.push_back(std::make_shared<MarketItem>(data));
  }
  StartCountdown(answer.GetInt("remaing_sec"));
  CommonFunction::CommonPutData(_items, slots);
  _grid->SetActive(true);
  _grid->Reposition();
}

void ShopManager::UpdateTime() {
  _time->SetText(TimeText());
}

void ShopManager::ClickPanel() {
  const Vec2 pointer = PointerPosition();
  for (ShopItem* row : _items) {
    // Distance is measured on both axes from the row's _point, and the first match ends the
    // search, so a click reaches one slot at most.
    if (row->_point->IsShown() &&
        IsNear(row->_point->WorldPosition(), pointer, Axis::Both, kSlotReach)) {
      return row->CheckClickEvent();
    }
  }
}

void ShopManager::ClickFilter(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  _filter->SetActive(true);
  MarkFilter();
}

void ShopManager::ClickFilterBt(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  // The button's node name has to begin with a number, because stoi throws when it finds none.
  _filterPage = std::stoi(button.Name());
  MarkFilter();
  SoundManager::Inst().PlaySound("s_put");
  SetFilterItem(_filterPage);
}

void ShopManager::MarkFilter() {
  for (int value = 0; value < std::ssize(_filterBt); ++value) {
    // The position in _filterBt is the filter value itself, so the linked order matters and entry
    // 0 stands for no filter.
    _filterBt[value]->SetActive(value == _filterPage);
  }
}

void ShopManager::SetFilterItem(int p) {
  for (ShopItem* row : _items) {
    // Rows without an offer are skipped, so that choosing a filter cannot switch them on.
    if (row->isEmpty || !row->data) continue;
    // Filter values are the coin type plus one, since 0 is taken: filter 3 keeps the slots whose
    // coinType is 2.
    row->SetActive(p == kNoFilter || row->data->coinType == p - 1);
  }
  _grid->Reposition();
  _scrollVirew->ResetPosition();
}

}  // namespace zv
