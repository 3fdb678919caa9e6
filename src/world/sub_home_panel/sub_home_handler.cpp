#include "world/sub_home_panel/sub_home_handler.h"

#include "frame/common_function.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/home/main/function_menu.h"
#include "screens/home/main/player_status.h"
#include "screens/home/main/ui_main.h"
#include "screens/home/sub_home/ui_subhome_manager.h"
#include "world/creatures/zovevuva_inst.h"
#include "world/decorations/decorate_item.h"
#include "world/records/decorate_unit.h"
#include "world/records/nubi_unit.h"
#include "world/records/sub_home_unit.h"
#include "world/room/carry.h"

namespace zv {
namespace {

constexpr int kNoSubHomesText = 319;
constexpr int kHowToMoveText = 320;
constexpr float kHighlightScale = 1.1f;

}  // namespace

ZV_COMPONENT(SubHomeHandler) {
  ZV_LINKS(_grid, _items, _noItem, _msg, _carried);
  ZV_HANDLERS(Close, OnHover, OnRelease, ClickPanel, ClickAdd, ShowManager);
}

void SubHomeHandler::Init() {
  _noItem->SetString(kNoSubHomesText);
  _msg->SetString(kHowToMoveText);
}

void SubHomeHandler::Show() {
  Init();
  // Both stay hidden until PutHomes runs, so the panel does not claim an empty list while the
  // answer is still under way.
  _noItem->SetActive(false);
  _grid->SetActive(false);
  // An empty list counts as not loaded, so a player without sub-homes causes a request at each
  // opening.
  if (GameMain::Inst()._subHomes.empty()) {
    NetworkManager::gachaRequest().SendGetSubHomes(Keep(&SubHomeHandler::OnSubHomesBack));
  } else {
    Refresh();
  }

  UI_Main::Inst().functionMenu->Close();
  SetActive(true);
  TransformUtil::PlayerTweener(_msg->GetNode().Parent());
}

void SubHomeHandler::Refresh() {
  PutHomes(GameMain::Inst().GetSortedSubHome());
}

void SubHomeHandler::PutHomes(const SubHomeList& ordered) {
  _grid->SetActive(true);
  CommonFunction::CommonPutData(_items, ordered);
  _noItem->SetActive(ordered.empty());
  // Arranged last, once the entries hold the new list.
  _grid->Reposition();
}

void SubHomeHandler::ReCheckMain() {
  for (SubHomeHandlerItem* entry : _items) {
    if (!entry->isEmpty()) entry->CheckIsMainHome();
  }
}

void SubHomeHandler::CheckDraging(const ZovevuvaInst& creature) {
  FollowDrag(creature.GetNode(), creature.pUnit->GetNpcData().Art2D);
}

void SubHomeHandler::CheckNubiOnRelease(const ZovevuvaInst& creature) {
  EndDrag();
  // Goes by where the creature hangs, not by the pointer, so the drop hits the same entry that was
  // highlighted.
  if (auto* entry = EntryAt(creature.WorldPosition())) entry->SetNubi(creature);
}

void SubHomeHandler::CheckDecorateDraging(const DecorateItem& decoration) {
  FollowDrag(decoration.GetNode(), decoration.dUnit->GetData().Art2D);
}

void SubHomeHandler::CheckDecorateOnRelease(const DecorateItem& decoration) {
  EndDrag();
  if (auto* entry = EntryAt(decoration.WorldPosition())) entry->SetDecorate(decoration);
}

void SubHomeHandler::EndDrag() {
  _carried->SetActive(false);
  // The exchange forgets the object, so a repeated call leaves its alpha alone. The handle can
  // also come back null.
  if (Node* object = std::exchange(covered_, nullptr).Get()) object->SetAlpha(1);
  for (SubHomeHandlerItem* entry : _items) entry->GetNode().SetScale(1);
}

void SubHomeHandler::ClickAdd() {
  UI_Main::Inst().playerStatus->ShowPlayerDetail();
}

void SubHomeHandler::ClickPanel() {
  if (auto* entry = EntryAt(PointerPosition())) entry->CheckClick();
}

void SubHomeHandler::ShowManager() {
  UI_SubhomeManager::Inst().Show();
}

void SubHomeHandler::OnSubHomesBack(const WireObject& answer) {
  // A refusal closes the panel, which would otherwise stay open with neither list nor message.
  if (!WireObjectUtil::Accept(answer, Indicator::None)) return Close();
  GameMain::Inst().ReplaceSubHomes(answer);
  Refresh();
}

void SubHomeHandler::FollowDrag(Node& object, const std::string& sprite) {
  // Each frame starts from a clean state: the last highlight goes, and an object that has left the
  // panel becomes visible again.
  EndDrag();
  const Vec2 position = object.WorldPosition();
  if (!IsShow() || !Covers(GetNode(), position)) return;
  if (auto* entry = EntryAt(position)) entry->GetNode().SetScale(kHighlightScale);

  covered_ = &object;
  // Only the alpha changes; the object keeps moving, and the next frame reads its position again.
  object.SetAlpha(0);
  _carried->SetActive(true);
  _carried->SetSprite(sprite);
  _carried->GetNode().SetWorldPosition(position);
}

// An entry that has scrolled out of the list takes nothing.
SubHomeHandlerItem* SubHomeHandler::EntryAt(Vec2 position) const {
  // The grid's parent serves as the visible window of the list.
  if (!Covers(*_grid->GetNode().Parent(), position)) return nullptr;
  return FirstHit(_items, position, Axis::Both, kTouchDistance);
}

}  // namespace zv
