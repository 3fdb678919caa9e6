/*
 * Runs the home's bottom bar, which switches between a page of five function buttons and a page of
 * quick items. Init sets up whichever page is current, and ChangePage flips the page and calls it
 * again. Clicks arrive for the panel as a whole, so the button or cell meant is found by its
 * distance from the pointer. The quick item amounts are refreshed every frame while their page is
 * shown.
 */
#include "screens/home/main/scene_item_manager.h"

#include <array>

#include "frame/common_function.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "platform/base/parse.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "screens/creatures/bag/ui_nubi_pack.h"
#include "screens/creatures/items/ui_item.h"
#include "screens/home/care/nubi_event_item.h"
#include "screens/home/main/ui_main.h"
#include "screens/home/storage/ui_decorate_pack.h"
#include "screens/social/chat/ui_chat.h"
#include "screens/social/friends/ui_friend.h"

namespace zv {
namespace {

// In the order of Function, so the fourth text belongs to kSubHomes. More buttons than texts would
// make at() throw in Wake.
constexpr std::array kFunctionTexts{337, 2538, 338, 339, 326};
constexpr int kNoQuickItemsText = 387;
constexpr float kFunctionReach = 0.1f;
constexpr float kQuickItemReach = 0.08f;

}  // namespace

ZV_COMPONENT(SceneItemManager) {
  ZV_LINKS(_items, _grid, _scrollView, _noitem, _functionPanel, _functionItem, _pageText);
  ZV_HANDLERS(ClickPanel);
}

void SceneItemManager::Wake() {
  _noitem->SetString(kNoQuickItemsText);
  for (std::size_t i = 0; i < _functionItem.size(); ++i) {
    TransformUtil::SetLabelText(_functionItem[i]->At("text"), kFunctionTexts.at(i));
  }
}

void SceneItemManager::Init() {
  // Pages count from 0 but are shown as 1 and 2.
  _pageText->SetText(std::to_string(page + 1));
  _functionPanel->SetActive(page == kFunctionPage);
  _scrollView->SetActive(page == kQuickItemPage);
  // Hidden on both pages first; ShowQuickItems alone turns it on, when there are no items.
  _noitem->SetActive(false);
  if (page == kQuickItemPage) ShowQuickItems();
}

void SceneItemManager::ChangePage() {
  page = page == kFunctionPage ? kQuickItemPage : kFunctionPage;
  Init();
}

// Prizes, gifts and purchases change the bag without the bar being rebuilt.
void SceneItemManager::Update() {
  if (page != kQuickItemPage) return;
  // The plus cell is among these, so UpdateAmount has to cope with a cell that was given no stack.
  for (NubiEventItem* cell : _items) cell->UpdateAmount();
}

void SceneItemManager::ShowQuickItems() {
  ItemList stacks = GameMain::Inst().GetQuickItems();
  _noitem->SetActive(stacks.empty());
  // The null entry becomes the plus cell: 3 stacks give 4 cells. An empty list gets none, as the
  // hint takes its place.
  if (!stacks.empty()) stacks.push_back(nullptr);  // The cell that adds more.
  CommonFunction::FillRows(_items, _grid, stacks, [](NubiEventItem& cell, const auto& stack) {
    stack ? cell.Init(*stack) : cell.SetAsPlus();
  });
  // The cells are arranged before the view returns to its start.
  _grid->Reposition();
  _scrollView->ResetPosition();
}

void SceneItemManager::ClickPanel() {
  page == kFunctionPage ? ClickFunction() : ClickQuickItem();
}

void SceneItemManager::ClickQuickItem() {
  // While the hint is up, a click anywhere on the panel opens the item screen.
  if (_noitem->IsActive()) return UI_Item::Inst().Show();
  // Only the horizontal distance counts, as the cells lie side by side. A click between cells
  // finds none and does nothing.
  NubiEventItem* cell = FirstHit(_items, Axis::X, kQuickItemReach);
  if (!cell) return;
  TransformUtil::PlayerTweenScale(cell);
  cell->CheckItemEffect();
}

void SceneItemManager::ClickFunction() {
  Node* button = FirstHit(_functionItem, Axis::X, kFunctionReach);
  if (!button) return;
  TransformUtil::PlayerTweenScale(button);
  SoundManager::Inst().PlaySound("s_put");
  // A button whose name is no number gives -1 and opens nothing, though it has already played its
  // tween and sound.
  switch (ParseNumber<int>(button->Name()).value_or(-1)) {
    case kCreatureBag:
      return UI_NubiPack::Inst().Show();
    case kChat:
      return UI_Chat::Inst().Show();
    case kFriends:
      return UI_Friend::Inst().Show();
    case kSubHomes:
      return UI_Main::Inst().ClickSubHomeBt();
    case kDecorations:
      return UI_DecoratePack::Inst().Show();
  }
}

}  // namespace zv
