/*
 * Runs a bar of items that wash a friend's creatures. Show collects the usable items and names
 * each cell with its item's id, which is how a click or a later refresh finds its way back to the
 * item. A click checks the item and the creatures, then asks; ConfirmWashNubi sends the request,
 * and OnWashBack applies the new cleanliness, experience and amount before leaving the friend a
 * line in the chat.
 */
#include "screens/home/viewer/home_view_items.h"

#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/parse.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "screens/home/viewer/ui_home_viewer.h"
#include "world/records/item_unit.h"
#include "world/rules/experience.h"

namespace zv {
namespace {

constexpr std::size_t kCellsInView = 5;
constexpr int kLineAfterWash = 0;

constexpr int kAlreadyCleanText = 190;
constexpr int kUsedUpText = 284;
constexpr int kWashQuestion = 355;
constexpr int kWashedYoursText = 20094;

void ShowAmount(Node& cell, const ItemUnit& item) {
  TransformUtil::SetLabelText(cell.At("am"), "x" + std::to_string(item.amount));
}

// The name must be the bare id, as ClickItem parses it and RefreshItem searches by it.
void FillCell(Node& cell, const std::shared_ptr<ItemUnit>& item) {
  cell.SetName(std::to_string(item->data_id));
  cell.At<Sprite>("pic").SetSprite(item->GetData().Art2D);
  ShowAmount(cell, *item);
}

}  // namespace

ZV_COMPONENT(HomeViewItems) {
  ZV_LINKS(_scrollView, _grid, _noItems, _items);
  ZV_HANDLERS(ClickItem);
}

void HomeViewItems::Wake() {
  // The rows are looked up once and kept; the amounts are read anew on each Show.
  _define_items = DataTableManager::GetEffectGroup(EffectGroup::kFriendItems);
}

void HomeViewItems::Show() {
  SetActive(true);
  ItemList usable;
  for (const EffectData* row : _define_items) {
    const auto item = GameMain::Inst().GetItem(row->ParmA);
    // Items the player lacks or has used up are left out here, so the bar offers only what can be
    // spent.
    if (item && !item->IsUsedUp()) usable.push_back(item);
  }
  // Old names are wiped first. Otherwise a cell left over from a longer list could still carry an
  // id and be found by RefreshItem.
  for (Node* cell : _items) cell->SetName("0");
  CommonFunction::FillRows(_items, _grid, usable, FillCell);
  _noItems->SetActive(usable.empty());
  _grid->Reposition();
  _scrollView->ResetPosition();
  // Five cells fit, so scrolling is enabled from the sixth item on.
  _scrollView->SetEnabled(usable.size() > kCellsInView);
}

// Does nothing when no cell bears the id. An item that has just run out keeps its cell, with the
// amount "x0", until the next Show.
void HomeViewItems::RefreshItem(const ItemUnit& item) {
  if (Node* cell = _grid->GetNode().Find(std::to_string(item.data_id))) ShowAmount(*cell, item);
}

void HomeViewItems::ClickItem(Node& bt) {
  TransformUtil::PlayerTweenScale(bt);
  UI_Common& overlay = UI_Common::Inst();
  // A name that is not a number counts as id 0.
  const auto item = GameMain::Inst().GetItem(ParseNumber(bt.Name()).value_or(0));
  if (!item) return overlay.ShowCommonHint(Yellow("Error - no items"));
  // Needed although Show filters the list, because the amount may have dropped since the cells
  // were filled.
  if (item->IsUsedUp()) return overlay.ShowCommonHint(Yellow(Text(kUsedUpText)));
  if (!UI_HomeViewer::Inst().CheckCleanPass()) return overlay.ShowCommonHint(kAlreadyCleanText);

  // The item is remembered across the confirm window, whose callback takes no argument.
  cache_excute_item = item;
  overlay.ShowConfirmWindow(Text(kWashQuestion), Weak(&HomeViewItems::ConfirmWashNubi));
}

void HomeViewItems::ConfirmWashNubi() {
  if (!cache_excute_item) return Log::Info("cache_excute_item is null");
  // Checked a second time, since the item may have been spent while the window was open.
  if (cache_excute_item->IsUsedUp()) return Log::Info("cache_excute_item amount is 0");
  // The friend's id is read once and bound to the answer, so the chat line goes to the friend
  // whose creatures were washed.
  const int fid = UI_HomeViewer::Inst().onwer_uid;
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::friendRequest().SendWashFriendNubis(fid, cache_excute_item->data_id,
                                                      Keep(&HomeViewItems::OnWashBack, fid));
}

void HomeViewItems::OnWashBack(int fid, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  const auto cleanliness = FriendRequestHandler::ReadCleanliness(answer);
  // The viewer is updated only while this bar still exists; the experience and the item are booked
  // in either case.
  if (!IsDestroyed()) UI_HomeViewer::Inst().UpdateNubiCleans(cleanliness);
  TakeExperience(answer);

  const auto item = GameMain::Inst().AddItem(answer.GetObject("iu"));
  RefreshItem(*item);
  // The chat line is an extra: its answer goes to an empty callback, so a failure does not affect
  // the wash.
  NetworkManager::friendRequest().SendAddFriendChats(
      fid, Text(kWashedYoursText, {{"%a", item->GetData().GetName()}}), kLineAfterWash,
      &NetworkManager::EmptyCallBack);
}

}  // namespace zv
