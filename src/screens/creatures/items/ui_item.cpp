/*
 * Lists the item stacks in the bag under a chosen filter, lets the player use one, and lets one be
 * dragged onto the quick-item bar. A click opens the hint, whose button hands the item to
 * ItemManager; the amounts are redrawn when it is done. A drag begins with OnPanelPress, which
 * notes the stack, the time and the place. Update then watches the held pointer, StartDrag lifts
 * the item, and Release forgets the stack and pins it if it was let go over the bar.
 */
#include "screens/creatures/items/ui_item.h"

#include <array>

#include "frame/common_function.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/home_focus.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "platform/input/input.h"
#include "platform/render/viewport.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "screens/creatures/items/item_slot.h"
#include "screens/creatures/items/quicks_panel.h"
#include "screens/home/main/scene_item_manager.h"
#include "world/adverts/ad_manager.h"
#include "world/items/item_manager.h"
#include "world/records/item_unit.h"
#include "world/rules/currencies.h"

namespace zv {
namespace {

constexpr int kEmptyBagText = 123;
constexpr int kUseText = 234;
constexpr float kCellReach = 0.1f;
constexpr float kPickUpSeconds = 0.4f;
constexpr float kPickUpPixels = 100;

struct Filter {
  int caption;
  bool (ItemUnit::*accepts)() const;  // None takes every stack.
  // When set, the stacks are sorted by kind, the highest first, and keep the bag's order within a
  // kind; otherwise that order stands.
  bool by_kind;
};

// An entry of the filter panel is named after its place here.
constexpr std::array<Filter, 5> kFilters{{
    {388, nullptr, true},
    {389, &ItemUnit::IsBed, false},
    {390, &ItemUnit::IsComsuitable, false},
    {391, &ItemUnit::IsToilet, false},
    {392, &ItemUnit::IsOther, true},
}};

const Filter& FilterOf(int page) {
  // A page outside the table, such as -1 or 5, falls back to the first filter, which takes every
  // stack.
  return page >= 0 && page < std::ssize(kFilters) ? kFilters[page] : kFilters.front();
}

ItemList ListStacks(const Filter& filter) {
  ItemList stacks = GameMain::Inst().GetItems();
  std::erase_if(stacks, [&](const auto& stack) {
    return stack->IsUsedUp() || (filter.accepts && !std::invoke(filter.accepts, *stack));
  });
  if (filter.by_kind) {
    std::ranges::stable_sort(stacks, std::greater{},
                             [](const auto& stack) { return stack->GetData().Kind; });
  }
  return stacks;
}

Vec2 PointerPixel() {
  // The pointer is given in world units, but the viewport's transform works on local ones.
  return Engine::GetViewport().ToPixels().Apply(PointerPosition() * kLocalUnitsPerWorldUnit);
}

}  // namespace

ZV_COMPONENT(UI_Item) {
  ZV_LINKS(_scrollView, _grid, _items, _noItem, _count, quicksPanel, _filter);
  ZV_LINKS(_hint, _hintName, _hintDes, _hintPic, _hintBtText, _hintBt);
  ZV_LINKS(_dragPanel, _dragItem, _dragPic);
  ZV_HANDLERS(Close, ClickFilter, OnFilter, CloseFilter);
  ZV_HANDLERS(ClickPanel, ClickHintUse, CloseHint, OnPanelPress);
}

void UI_Item::Wake() {
  _noItem->SetString(kEmptyBagText);
  quicksPanel->Init();
  CloseFilter();
}

void UI_Item::Show() {
  CloseHint();
  HomeFocus::SetFocus(false);
  SetActive(true);

  // OnFilter calls Show as well, so the whole list is filled anew and its scroll position reset
  // for each filter.
  const ItemList stacks = ListStacks(FilterOf(filterPage));
  CommonFunction::FillRows(_items, _grid, stacks, &ItemSlot::Init);
  _grid->Reposition();
  _scrollView->ResetPosition();
  _noItem->SetActive(stacks.empty());
  _count->SetText("(" + std::to_string(stacks.size()) + ")");
  quicksPanel->PutItems();

  ADManager::Inst().StartShowBanner();
  ADManager::Inst().ActiveTheBanner(true);
}

void UI_Item::Close() {
  ADManager::Inst().ActiveTheBanner(false);
  HomeFocus::SetFocus(true);
  SceneItemManager::Inst().Init();
  DestroySelf();
}

void UI_Item::ClickFilter(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  _filter->SetActive(true);
  MarkFilter();
}

void UI_Item::OnFilter(Node& entry) {
  TransformUtil::PlayerTweenScale(entry);
  // std::stoi throws for a name that is not a number, so the entries must keep their numeric
  // names.
  filterPage = std::stoi(entry.Name());
  MarkFilter();
  Show();
}

void UI_Item::MarkFilter() {
  for (int page = 0; page < std::ssize(kFilters); ++page) {
    const Node& entry = _filter->At("Grid/" + std::to_string(page));
    TransformUtil::SetLabelText(entry.At("Text"), kFilters[page].caption);
    entry.At("Bt").SetActive(page == filterPage);
  }
}

void UI_Item::ClickPanel() {
  ItemSlot* cell = FirstHit(_items, Axis::Both, kCellReach);
  if (!cell) return;
  TransformUtil::PlayerTweenScale(cell);
  SoundManager::Inst().PlaySound("s_put");

  const ItemData& item = cell->iUnit->GetData();
  // The id is kept instead of the stack, and ClickHintUse counts what is owned again at the moment
  // of use.
  curClickItemUid = cell->iUnit->data_id;
  _hint->SetActive(true);
  _hintName->SetText(item.GetName());
  _hintDes->SetText(item.GetDiscript());
  _hintPic->SetSprite(item.Art2D);
  _hintBtText->SetString(kUseText);
  _hintBt->SetActive(item.Page == ItemPage::kBag);
}

void UI_Item::ClickHintUse(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  if (OwnedItems(curClickItemUid) <= 0) return UI_Common::Inst().ShowCommonHint("No Items");
  ItemManager::CheckItemEffect(curClickItemUid, Weak(&UI_Item::OnExcuteItemFinished));
  CloseHint();
}

void UI_Item::OnExcuteItemFinished(const ItemUnit& /*left*/) {
  // The list is not filtered again here, so a stack that was used up keeps its cell until the next
  // Show.
  for (ItemSlot* cell : _items) cell->RefreshAm();
  quicksPanel->PutItems();
}

void UI_Item::OnPanelPress() {
  const ItemSlot* cell = FirstHit(_items, Axis::Both, kCellReach);
  // A press between cells stores no stack, so there is nothing to drag.
  pressItemUnit = cell ? cell->iUnit : nullptr;
  pressTimer = 0;
  clickPos = PointerPixel();
}

void UI_Item::Update() {
  if (!isPress()) return;
  if (!Engine::GetInput().IsPointerHeld()) return Release();
  pressTimer += Engine::DeltaTime();
  if (!isDragging() && IsHeldInPlace()) StartDrag();
  if (!isDragging()) return;
  _dragItem->SetWorldPosition(PointerPosition());
  quicksPanel->CheckBackScale(PointerPosition().y);
}

bool UI_Item::IsHeldInPlace() const {
  // Tells a hold from a scroll: 0.5 seconds with 30 pixels of movement picks the item up, while
  // the same time with 150 pixels does not.
  return pressTimer > kPickUpSeconds && Distance(PointerPixel(), clickPos) < kPickUpPixels;
}

void UI_Item::StartDrag() {
  // The list must stop following the pointer, or it would scroll under the dragged item.
  _scrollView->HoldUntilRelease();
  _dragPic->SetSprite(pressItemUnit->GetData().Art2D);
  _dragPanel->SetActive(true);
}

void UI_Item::Release() {
  const auto stack = std::exchange(pressItemUnit, nullptr);
  // This is worked out before the panel is hidden, while the drag state and the item's position
  // still hold. Since it needs a drag, letting go of a short press pins nothing.
  const bool on_bar = isDragging() && quicksPanel->IsInRange(_dragItem->WorldPosition().y);
  _dragPanel->SetActive(false);
  quicksPanel->ResetBackScale();
  if (on_bar) quicksPanel->AddQuickItem(*stack);
}

}  // namespace zv
