/*
 * Lists the decorations of one home in sorted rows and lets the player reset or delete one. The
 * tabs supply the home and the save record the order; a change of either leads to ShowPage, which
 * sorts the records from GameMain and fills the rows. A tap on a row keeps its unit in curdUnit
 * for the action panel, whose buttons act on the id. Deleting waits for the server and then
 * empties the row in place, while a reset is applied at once. The home is without the focus while
 * the screen is open.
 */
#include "screens/home/storage/ui_decorate_pack.h"

#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "screens/home/main/ui_main.h"
#include "screens/home/storage/home_tabs.h"
#include "screens/home/storage/sort_panel.h"
#include "world/decorations/decorate_pool.h"
#include "world/records/decorate_unit.h"

namespace zv {
namespace {

// These numbers are kept in the save record, so their order must not change.
enum Rule { kByKind, kByArrival };

constexpr int kDeleteQuestionText = 195;
constexpr int kDeletedText = 196;
constexpr int kResetText = 347;
constexpr float kRowReach = 0.1f;

}  // namespace

ZV_COMPONENT(DecoratePackItem) {
  ZV_LINKS(_pic, _name, _dis);
}

void DecoratePackItem::Init(std::shared_ptr<DecorateUnit> unit) {
  dUnit = std::move(unit);
  SetActive(true);
  const ItemData& item = dUnit->GetData();
  _pic->SetSprite(item.Art2D);
  _name->SetText(item.GetName());
  _dis->SetText(item.GetDiscript());
}

void DecoratePackItem::SetEmpty() {
  dUnit = nullptr;
  SetActive(false);
}

ZV_COMPONENT(UI_DecoratePack) {
  schema.Extends<UIScreen>();
  ZV_LINKS(_items, _grid, _scrollView, _amount, _noItems, _subHomeTitle);
  ZV_LINKS(_tabs, _sortPanel, _actionPanel);
  ZV_HANDLERS(ClickPanel, ClickAction, CloseActionPanel, ShowSortPanel);
}

// An unknown rule falls back to item_id, ascending whatever the saved direction: rule 7 with
// direction 1 still sorts upwards, while rule 0 with direction 1 sorts downwards.
DecorateList UI_DecoratePack::SortRule(int rule, DecorateList decorations) {
  const bool known = rule == kByKind || rule == kByArrival;
  return SortedBy(std::move(decorations),
                  rule == kByArrival ? &DecorateUnit::id : &DecorateUnit::item_id,
                  known && GameMain::saveData().decoratepack_sort_dir != 0);
}

void UI_DecoratePack::Wake() {
  PlayerSaveData& save = GameMain::saveData();
  _sortPanel->Wake(save.decoratepack_sort_rule, save.decoratepack_sort_dir,
                   Weak(&UI_DecoratePack::ShowPage));
  _tabs->onPageChanged = Weak(&UI_DecoratePack::ShowPage);
}

void UI_DecoratePack::Show() {
  HomeFocus::SetFocus(false);
  CloseActionPanel();
  _sortPanel->CloseSortPanel();
  SetActive(true);
  // The page is shown before Load, so the rows need not wait for the tabs. If the homes are then
  // refused, the screen closes.
  ShowPage();
  _tabs->Load({}, Weak(&UI_DecoratePack::Close));
}

void UI_DecoratePack::Close() {
  DestroySelf();
  HomeFocus::SetFocus(true);
}

void UI_DecoratePack::ShowPage() {
  PutDecorates(SortRule(GameMain::saveData().decoratepack_sort_rule,
                        GameMain::Inst().GetDecorateByBoxID(_tabs->Page())));
}

void UI_DecoratePack::PutDecorates(const DecorateList& decorations) {
  CommonFunction::CommonPutData(_items, decorations);
  _grid->Reposition();
  // Back to the top, since the rows now hold another page or another order.
  _scrollView->ResetPosition();
  // This page against all homes: 3 here out of 20 in all reads 3/20.
  _amount->SetText(std::to_string(decorations.size()) + "/" +
                   std::to_string(GameMain::Inst()._decorates.size()));
  _noItems->SetActive(decorations.empty());
}

void UI_DecoratePack::ShowSortPanel() {
  _sortPanel->Show();
}

void UI_DecoratePack::ClickPanel() {
  const DecoratePackItem* row = FirstHit(_items, Axis::Y, kRowReach);
  if (!row) return;
  TransformUtil::PlayerTweenScale(row);
  curdUnit = row->dUnit;
  _actionPanel->SetActive(true);
  _actionPanel->At<Sprite>("Pic").SetSprite(curdUnit->GetData().Art2D);
  _actionPanel->At<Label>("Name").SetText(curdUnit->GetName());
}

void UI_DecoratePack::ClickAction(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  // The panel is closed first, so curdUnit must survive CloseActionPanel: its id is read below.
  CloseActionPanel();
  if (button.Name() == "Reset") ResetPosition(curdUnit->id);
  if (button.Name() == "Delete") AskToDelete(curdUnit->id);
  SoundManager::Inst().PlaySound("s_keep");
}

void UI_DecoratePack::ResetPosition(int id) {
  // The record may be gone; the server and the pool are told all the same.
  if (const auto unit = GameMain::Inst().GetDecorate(id)) unit->x = unit->y = 0;
  NetworkManager::gachaRequest().SendUpdateDecoratePosition(id, 0, 0,
                                                            &NetworkManager::EmptyCallBack);
  UI_Common::Inst().ShowSideHint(Text(kResetText));
  UI_Main::Inst()._decoratePool->ResetDecoratePosition(id);
}

// Either answer takes the focus back, which the window gives to the home as it closes.
void UI_DecoratePack::AskToDelete(int id) {
  UI_Common::Inst().ShowConfirmWindow(Text(kDeleteQuestionText), Weak(&UI_DecoratePack::Delete, id),
                                      Weak([] { HomeFocus::SetFocus(false); }));
}

void UI_DecoratePack::Delete(int id) {
  HomeFocus::SetFocus(false);
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::gachaRequest().SendDeleteDecorate(id, Keep(&UI_DecoratePack::OnDeleteBack, id));
}

void UI_DecoratePack::OnDeleteBack(int id, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  UI_Common::Inst().ShowFloatHint(kDeletedText);
  DecoratePool::Discard(id);
  // Rows are emptied in place instead of calling ShowPage, which would scroll the list back to the
  // top.
  for (DecoratePackItem* row : _items) {
    if (!row->IsEmpty() && row->dUnit->id == id) row->SetEmpty();
  }
  _grid->Reposition();
  _noItems->SetActive(std::ranges::all_of(_items, &DecoratePackItem::IsEmpty));
  // Recount goes through SetPage, which does not run onPageChanged, so the list is not rebuilt.
  _tabs->Recount();
}

}  // namespace zv
