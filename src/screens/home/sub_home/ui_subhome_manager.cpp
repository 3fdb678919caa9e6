/*
 * Lets the player reorder sub-homes by dragging one row onto another. Show asks the server for the
 * list and stays hidden until OnSubHomesBack fills the rows. A press remembers its row in
 * _dragTarget and starts a ring; when the ring completes, OnPressFinished shows _dragItem, and
 * Update then moves it each frame until the pointer is let go. Release swaps the two sort values,
 * saves and fills the rows again. Whether _dragItem is active is the only sign that a drag is
 * under way.
 */
#include "screens/home/sub_home/ui_subhome_manager.h"

#include "frame/common_function.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/overlay/circle_progress.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/input/input.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "screens/home/main/ui_main.h"
#include "world/records/sub_home_unit.h"
#include "world/room/carry.h"
#include "world/sub_home_panel/sub_home_handler.h"

namespace zv {
namespace {

constexpr float kHoldSeconds = 0.4f;
constexpr float kHighlightScale = 1.1f;

}  // namespace

ZV_COMPONENT(SubhomeSortItem) {
  ZV_LINKS(_pic, _bg, _name, _count);
}

// Activates the row as well, since a reused one may have been hidden by SetEmpty.
void SubhomeSortItem::Init(std::shared_ptr<SubHomeUnit> unit) {
  subHomeUnit = std::move(unit);
  SetActive(true);
  _pic->SetSprite(subHomeUnit->GetHeadSprite());
  _bg->SetSprite(subHomeUnit->GetBackgroundSprite());
  _name->SetText(subHomeUnit->GetName());
  _count->SetText(subHomeUnit->CreatureCountText());
}

ZV_COMPONENT(UI_SubhomeManager) {
  ZV_LINKS(_title, _tip, _count, _scrollView, _grid, _items);
  ZV_LINKS(_dragItem, _dragPoint, _dragItemBg, _dragItemPic, _dragItemName);
  ZV_HANDLERS(Close, OnPanelPress);
}

// The home stays until the list is there, in case the answer never comes.
void UI_SubhomeManager::Show() {
  SetActive(false);
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::gachaRequest().SendGetSubHomes(Keep(&UI_SubhomeManager::OnSubHomesBack));
}

// The home screen is made active again here, so this also serves as the way out when the request
// is refused.
void UI_SubhomeManager::Close() {
  DestroySelf();
  UI_Main::Inst().SetActive(true);
  UI_Main::Inst().subHomeHandler->Refresh();
}

void UI_SubhomeManager::OnSubHomesBack(const WireObject& answer) {
  const bool accepted = WireObjectUtil::Accept(answer);
  // The new list is stored before the screen is checked, so it is not lost when the player has
  // already left.
  if (accepted) GameMain::Inst().ReplaceSubHomes(answer);
  if (IsDestroyed()) return;
  // A refusal closes the screen, which would otherwise stay hidden and never be filled.
  if (!accepted) return Close();
  UI_Main::Inst().SetActive(false);
  SetActive(true);
  PutHomes(GameMain::Inst().GetSortedSubHome());
}

void UI_SubhomeManager::PutHomes(const SubHomeList& sorted) {
  const std::size_t itemSize = sorted.size();
  _count->SetText("(" + std::to_string(itemSize) + ")");
  CommonFunction::CommonPutData(_items, sorted);
  _grid->Reposition();
}

void UI_SubhomeManager::OnPanelPress() {
  // Set on every press, so one that misses the rows also clears the row of an earlier press.
  _dragTarget = RowAt(PointerPosition());
  if (!_dragTarget) return;
  TransformUtil::PlayerTweenScale(_dragTarget);
  // Nothing is picked up yet: letting go within 0.4 seconds should count as a plain tap.
  UI_Common::Inst().circleProgress->Show(_dragTarget->GetNode(), kHoldSeconds, "Hold",
                                         Weak(&UI_SubhomeManager::OnPressFinished));
}

void UI_SubhomeManager::OnPressFinished() {
  Log::Info("OnPressFinished");
  // Keeps the list from scrolling under the row while it is being dragged.
  _scrollView->HoldUntilRelease();
  const SubHomeUnit& held = *_dragTarget->subHomeUnit;
  _dragItem->SetActive(true);
  _dragItemBg->SetSprite(held.GetBackgroundSprite());
  _dragItemPic->SetSprite(held.GetHeadSprite());
  _dragItemName->SetText(held.GetName());
  // Places the copy at once, so it does not show for a frame where the last drag left it.
  FollowPointer();
}

void UI_SubhomeManager::Update() {
  const Input& input = Engine::GetInput();
  // During a drag the pointer's state decides between moving on and dropping, and the scroll check
  // below is not reached.
  if (isPress()) return input.IsPointerHeld() ? FollowPointer() : Release();
  // A press that has turned into a scroll picks nothing up.
  if (input.IsDragging()) UI_Common::Inst().circleProgress->Cancel();
}

void UI_SubhomeManager::FollowPointer() {
  _dragItem->SetWorldPosition(PointerPosition());
  const SubhomeSortItem* target = RowAt(_dragPoint->WorldPosition());
  // Every row gets a scale, not just the target, so the one highlighted a frame ago returns to 1.
  for (SubhomeSortItem* row : _items) row->GetNode().SetScale(row == target ? kHighlightScale : 1);
}

void UI_SubhomeManager::Release() {
  _dragItem->SetActive(false);
  // Cleared before the checks, so a drop outside the list also leaves no row remembered.
  const SubhomeSortItem* held = std::exchange(_dragTarget, nullptr);
  const SubhomeSortItem* target = RowAt(_dragPoint->WorldPosition());
  if (!held || !target) return;
  target->GetNode().SetScale(1);

  GameMain& game = GameMain::Inst();
  // Only these two homes change places: values 3 and 7 become 7 and 3, and the rest keep theirs.
  // Dropping a row on itself leaves its value as it was.
  std::swap(game.GetSubHomeSortData(held->subHomeUnit->id).value,
            game.GetSubHomeSortData(target->subHomeUnit->id).value);
  game.Save();
  PutHomes(game.GetSortedSubHome());
  SoundManager::Inst().PlaySound("s_count");
}

SubhomeSortItem* UI_SubhomeManager::RowAt(Vec2 position) const {
  // Rows scrolled out of sight still have positions, so a point outside the window is turned away
  // before they are tested.
  if (!Covers(_scrollView->GetNode(), position)) return nullptr;
  return FirstHit(_items, position, Axis::Y, kTouchDistance);
}

}  // namespace zv
