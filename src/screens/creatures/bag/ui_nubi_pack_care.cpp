/*
 * Applies care to the creatures in the bag, in two ways. A clicked row opens the action column,
 * whose cells send an item to the server for that one creature; the answer passes through
 * ApplyCare, which updates the record and then the home, the item counts and the rows. The bottom
 * row instead hands its item to ItemManager, and OnExcuteItemBack redraws the list afterwards.
 * Both sets of cells are filled by FillCells, which names each cell after its item, and the click
 * handlers act on that name. The name card hides this screen, which returns through
 * OnBackFromNameCard.
 */
#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/float_pic.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/creatures/bag/nubi_pack_item.h"
#include "screens/creatures/bag/ui_nubi_pack.h"
#include "screens/creatures/name_card/nubi_name_card.h"
#include "screens/home/care/care_action.h"
#include "screens/home/care/hold_repeater.h"
#include "screens/home/care/nubi_event.h"
#include "screens/home/care/radial_cells.h"
#include "screens/home/main/home_creatures.h"
#include "screens/home/main/ui_main.h"
#include "screens/home/sub_home/ui_sub_home.h"
#include "world/creatures/zovevuva_inst.h"
#include "world/effects/particle_manager.h"
#include "world/items/item_manager.h"
#include "world/records/item_unit.h"
#include "world/rules/experience.h"

namespace zv {
namespace {

// The column's cells repeat just as those of the radial menus do.
using NubiPackEventChecker = HoldRepeater;

constexpr char kSpareCell[] = "-1";

ItemList HeldItems(int page) {
  ItemList stacks = GameMain::Inst().GetItemByPage(page);
  std::erase_if(stacks, std::mem_fn(&ItemUnit::IsUsedUp));
  return stacks;
}

// Where a stack is none, the cell opens the name card.
void FillCells(std::vector<Node*>& cells, Grid& grid, const ItemList& stacks) {
  // Every cell starts as spare, so one that gets no stack this time cannot keep the item of an
  // earlier fill; the click handlers ignore this name.
  for (Node* cell : cells) cell->SetName(kSpareCell);
  CommonFunction::FillRows(cells, grid, stacks, [](Node& cell, const auto& stack) {
    cell.SetName(stack ? std::to_string(stack->data_id) : Care::kNameCardCell);
    cell.At<Sprite>("Pic").SetSprite(stack ? stack->GetData().Art2D : "name_card");
    cell.At<Label>("Am").SetText(stack ? std::to_string(stack->amount) : "");
  });
  grid.Reposition();
}

// Or the home would go on showing a hunger, flies or items that are gone.
void RefreshAtHome(const NubiUnit& unit) {
  if (UI_SubHome* room = UI_SubHome::FindInst()) {
    room->CheckEmoji(unit.udid);
    room->CheckFly(unit.udid);
  }
  const UI_Main& home = UI_Main::Inst();
  if (home.nubiEvent->IsActive()) home.nubiEvent->_grid->UpdateAmounts();
  ZovevuvaInst* creature = home.creatures->Find(unit.udid);
  // A creature not found among those of the home has no emoji or flies there to update.
  if (!creature) return;
  if (!unit.IsHungry()) creature->ReleaseCurrentEmoji();
  creature->CheckFly();
}

}  // namespace

void UI_NubiPack::ShowNubiEvent(NubiPackItem& row) {
  curClickNubi = &row;
  // Hidden first, so that it pops up again when it moves to another row.
  CloseNubiEvent();
  _nubiEvent->SetActive(true);
  MoveNubiEventToRow();
  _nubiEvent->At<Sprite>("Pic").SetSprite(row._pic->SpriteName());

  ItemList stacks = HeldItems(ItemPage::kCare);
  // The null entry becomes the name card cell in FillCells, ahead of the items: three held stacks
  // make four cells.
  stacks.insert(stacks.begin(), nullptr);
  FillCells(_nubiEventItems, *_nubiEventGrid, stacks);
  for (Node* cell : _nubiEventItems) {
    auto& checker = *cell->Get<NubiPackEventChecker>();
    // The name card is opened by a click and is nothing to repeat while held. FillCells has just
    // renamed the cells, so the flag is set afresh on each.
    checker.EnablePress = cell->Name() != Care::kNameCardCell;
    checker.onExcuteItem = Weak(&UI_NubiPack::ClickNubiEventItem);
  }
  SoundManager::Inst().PlaySound("close");
}

void UI_NubiPack::MoveNubiEventToRow() {
  _nubiEvent->SetWorldPosition({_nubiEvent->WorldPosition().x, curClickNubi->WorldPosition().y});
}

void UI_NubiPack::ClickNubiEventItem(Node& cell) {
  TransformUtil::PlayerTweenScale(cell);
  if (cell.Name() == Care::kNameCardCell) return ShowNameCard();
  if (cell.Name() != kSpareCell) ExcuteItem(Care::ItemOf(cell));
}

void UI_NubiPack::ExcuteItem(int item_id) {
  // The item id travels with the callbacks, since the column may stand beside another creature by
  // the time the answer comes. Which creature was cared for is taken from the answer in ApplyCare.
  Care::Send(*curClickNubi->pUnit, item_id, Keep(&UI_NubiPack::OnFeedBack, item_id),
             Keep(&UI_NubiPack::OnCleanBack, item_id), Indicator::Small);
}

void UI_NubiPack::OnFeedBack(int feed_item, const WireObject& answer) {
  if (!ApplyCare(feed_item, answer)) return;
  CreatureView::PlayFeedSound();
  TakeExperience(answer);
}

void UI_NubiPack::OnCleanBack(int feed_item, const WireObject& answer) {
  if (ApplyCare(feed_item, answer)) TakeExperience(answer);
}

bool UI_NubiPack::ApplyCare(int feed_item, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer, Indicator::Small)) return false;
  SoundManager::Inst().PlaySound("s_clear");
  // This must come before the refreshes below, which read the creature's state and the amount
  // left.
  const auto unit = Care::Apply(answer, feed_item);
  RefreshAtHome(*unit);
  UpdateNubiEventItemAm(feed_item);
  // The rows may have been sorted, or filled from another home, since the request.
  for (NubiPackItem* row : _items) {
    // Rows are matched by their shared record, so the creature is found wherever it now stands. If
    // another page is open, no row matches and just the home and the counts change.
    if (row->pUnit != unit) continue;
    row->RefreshSelf();
    if (IsInView(*row)) Care::ShowGain(feed_item, row->_pic->WorldPosition());
  }
  return true;
}

void UI_NubiPack::UpdateNubiEventItemAm(int item_id) {
  const std::string amount = std::to_string(GameMain::Inst().FindItemAmountByID(item_id));
  for (const Node* cell : _nubiEventItems) {
    // An item that runs out keeps its cell, with the new amount, until ShowNubiEvent next fills
    // the column.
    if (Care::ItemOf(*cell) == item_id) cell->At<Label>("Am").SetText(amount);
  }
}

void UI_NubiPack::ShowNameCard() {
  NubiNameCard& card = *UI_Main::Inst()._nubiNameCard;
  if (UI_SubHome* room = UI_SubHome::FindInst()) room->MakeWayForNameCard();
  card.Show(curClickNubi->pUnit);
  card.SetAnimationGroup(curClickNubi->pUnit->GetNpcData().GetAnimationGroup());
  card.onCloseEvent = Weak(&UI_NubiPack::OnBackFromNameCard);
  // The screen is hidden, not destroyed, so that the rows and the page are still there for
  // OnBackFromNameCard.
  SetActive(false);
  CloseNubiEvent();
}

void UI_NubiPack::OnBackFromNameCard() {
  if (UI_SubHome* room = UI_SubHome::FindInst()) room->OnBackFromNameCard();
  HomeFocus::SetFocus(false);
  for (NubiPackItem* row : _items) {
    // The creature may be gone by now, or its record replaced, so each row looks its own up again
    // by udid. Init also turns on rows that scrolling had culled, which LayOutRows needs;
    // OnClipMove may cull again once the grid has placed them.
    const auto unit = row->isEmpty() ? nullptr : NubiManager::GetNubi(row->pUnit->udid);
    unit ? row->Init(unit) : row->SetEmpty();
  }
  LayOutRows();
  OnClipMove();
  SetActive(true);
}

void UI_NubiPack::InitSceneItems() {
  ItemList stacks = HeldItems(ItemPage::kBag);
  // Other kinds are left out, which is why OnExcuteItemBack can treat whatever is not a wash as
  // food.
  std::erase_if(stacks, [](const auto& stack) {
    const int kind = stack->GetData().Kind;
    return kind != ItemKind::kFood && kind != ItemKind::kWash;
  });
  FillCells(_scenetItems, *_sceneItemGrid, stacks);
  _noSceneItems->SetActive(stacks.empty());
}

void UI_NubiPack::ClickSceneItems(Node& cell) {
  TransformUtil::PlayerTweenScale(cell);
  CloseNubiEvent();
  if (cell.Name() != kSpareCell) CheckItemEffect(Care::ItemOf(cell));
}

void UI_NubiPack::CheckItemEffect(int scene_item_uid) {
  // The player's answer and the result come separately: the yes and no callbacks just handle the
  // focus, while the used stack arrives in OnExcuteItemBack.
  ItemManager::CheckItemEffect(scene_item_uid, Weak(&UI_NubiPack::OnExcuteItemBack),
                               {.care_only = true,
                                .names_item = false,
                                .animates = false,
                                .on_yes = Weak(&UI_NubiPack::ExcuteItemEffect),
                                .on_no = Weak(&UI_NubiPack::ExcuteItemEffectClickNo)});
}

// Either answer takes the focus back, which the window gives to the home as it closes.
void UI_NubiPack::ExcuteItemEffect() {
  HomeFocus::SetFocus(false);
}

void UI_NubiPack::ExcuteItemEffectClickNo() {
  HomeFocus::SetFocus(false);
}

void UI_NubiPack::OnExcuteItemBack(const ItemUnit& stack) {
  InitSceneItems();
  const ItemData& item = stack.GetData();
  for (NubiPackItem* row : _items) {
    row->RefreshSelf();
    if (!IsInView(*row)) continue;
    const Vec2 position = row->_pic->WorldPosition();
    if (item.Kind == ItemKind::kWash) {
      ParticleManager::Inst().LoadParticle(ParticleId::kWash, position);
    } else {
      UI_Common::Inst().floatPic->Show(Yellow("+" + std::to_string(item.Dmg)), item.Art2D,
                                       position);
    }
  }
}

}  // namespace zv
