/*
 * Lets the player mark creatures of one home and moves them to the target home given to Show.
 * PutZoveVuvas fills the rows from the source home, and the marks on the rows are the selection,
 * read back whenever it is needed. After the confirmation a task sends one request for each marked
 * creature at a steady pace. Each answer goes to its own QNHTransfer, so the task does not wait
 * for it. The target's occupancy is taken once in Show, and the limit on marks rests on it.
 */
#include "screens/creatures/quick_move/ui_quick_nubi_in_home.h"

#include <fmt/core.h>

#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/parse.h"
#include "platform/scene/task.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "screens/creatures/quick_move/qnh_move_ani.h"
#include "screens/creatures/quick_move/qnh_transfer.h"
#include "screens/creatures/quick_move/quick_nubi_item.h"
#include "screens/home/main/ui_main.h"
#include "world/records/nubi_manager.h"
#include "world/records/sub_home_unit.h"
#include "world/room/moving_house.h"
#include "world/sub_home_panel/sub_home_handler.h"

namespace zv {
namespace {

constexpr int kFullText = 321;
constexpr int kIsTargetText = 417;
constexpr int kNobodyText = 418;
constexpr int kMoveQuestion = 419;
constexpr int kMovedText = 421;
constexpr int kTitleText = 422;

constexpr float kRowReach = 0.1f;

constexpr float kSecondsBefore = 0.2f;
constexpr float kSecondsAfter = 0.7f;
// Seconds between two requests. A crowd hurries.
constexpr float kUsualPace = 0.2f;
constexpr float kCrowdPace = 0.13f;
constexpr int kCrowd = 20;

}  // namespace

ZV_COMPONENT(UI_QuickNubiInHome) {
  ZV_LINKS(_title, _homeText, _sourceName, _count, _noPig, _scrollView, _grid, _items);
  ZV_LINKS(_selectCount, _allBt, _addBt, _addBtText, _boxSelect, _boxSelectGrid, _bsItems, qnhani);
  ZV_HANDLERS(Close, ClickPanel, ClickAllSelect, ClickAddBt);
  ZV_HANDLERS(ShowBoxSelect, ClickBoxSelPanel, CloseBoxSelect);
}

void UI_QuickNubiInHome::Wake() {
  qnhani->Wake();
}

// The target's id and count must be set before PutZoveVuvas, which prints the count. The source
// list starts with the main home.
void UI_QuickNubiInHome::Show(int target_id) {
  Show();
  const SubHomeUnit target = OwnHome(target_id);
  cur_subhome_id = target_id;
  cur_nubi_count = target.CreatureCount();
  _title->SetText(Text(kTitleText, {{"%a", Verbatim(target.GetName())}}));
  PutZoveVuvas(kMainHomeId);
  CloseBoxSelect();
}

void UI_QuickNubiInHome::PutZoveVuvas(int box_filter) {
  const NubiList creatures = NubiManager::GetZoveVuvaByBox(box_filter);
  // Init runs for each creature and clears its mark, so changing the source home drops the
  // selection.
  CommonFunction::FillRows(_items, _grid, creatures, &QuickNubiItem::Init);
  _grid->Reposition();
  _scrollView->ResetPosition();

  const std::string source = OwnHome(box_filter).GetName();
  _sourceName->SetText(source);
  _count->SetText(std::to_string(creatures.size()));
  _noPig->SetActive(creatures.empty());
  _noPig->SetText(fmt::format("({}) {}", source, Text(kNobodyText)));
  _allBt->SetActive(false);
  _addBt->SetActive(false);
  // Until a row is clicked this shows how full the target is. ShowSelection then replaces it with
  // the marked rows against the free places.
  _selectCount->SetText(fmt::format("({}/{})", cur_nubi_count, SubHomeUnit::kMaxCreatures));
}

NubiList UI_QuickNubiInHome::Selected() const {
  NubiList selected;
  for (const QuickNubiItem* row : _items) {
    if (row->IsSelect()) selected.push_back(row->pUnit);
  }
  return selected;
}

int UI_QuickNubiInHome::FreePlaces() const {
  return SubHomeUnit::kMaxCreatures - cur_nubi_count;
}

// Strictly less, because one more must still fit. With 2 free places it holds for 0 or 1 marked
// rows and fails at 2, and with a full target it fails from the start.
bool UI_QuickNubiInHome::HasRoomForMore() const {
  return std::ranges::count_if(_items, &QuickNubiItem::IsSelect) < FreePlaces();
}

void UI_QuickNubiInHome::ShowSelection() {
  const std::size_t selected = Selected().size();
  _addBt->SetActive(selected > 0);
  _selectCount->SetText(fmt::format("({}/{})", selected, FreePlaces()));
}

void UI_QuickNubiInHome::ClickPanel() {
  QuickNubiItem* row = FirstHit(_items, Axis::Y, kRowReach);
  if (!row) return;
  TransformUtil::PlayerTweenScale(row);
  // Only marking a row needs a place. A marked row can still be cleared when the limit is reached.
  if (!row->IsSelect() && !HasRoomForMore()) return UI_Common::Inst().ShowCommonHint(kFullText);
  row->CheckEvent();
  ShowSelection();
}

void UI_QuickNubiInHome::ClickAllSelect(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  // The tick on the button is the state that flips: if it was off, this click selects, otherwise
  // it clears all rows.
  const bool select = !_allBt->IsActive();
  _allBt->SetActive(select);
  for (QuickNubiItem* row : _items) {
    // Room is tested again for each row, so marking stops when the places run out, and rows marked
    // earlier stay marked. With 2 places and only the fourth row marked, the first row is added
    // and the rest are left alone.
    if (!select || HasRoomForMore()) row->SetSel(select);
  }
  ShowSelection();
}

void UI_QuickNubiInHome::ShowBoxSelect() {
  _boxSelect->SetActive(true);
  SubHomeList homes = GameMain::Inst().GetSortedSubHome();
  homes.insert(homes.begin(), std::make_shared<SubHomeUnit>(SubHomeUnit::MainHome()));
  CommonFunction::FillRows(_bsItems, _boxSelectGrid, homes,
                           [this](Node& entry, const auto& home) { FillBoxEntry(entry, *home); });
  _boxSelectGrid->Reposition();
}

void UI_QuickNubiInHome::FillBoxEntry(Node& entry, const SubHomeUnit& home) const {
  // The node's name carries the home's id, and ClickBoxSelPanel parses it back from there.
  entry.SetName(std::to_string(home.id));
  entry.At<Sprite>("Pic").SetSprite(home.GetBackgroundSprite());
  entry.At<Label>("Name").SetText(home.GetName());
  entry.At<Label>("Count").SetText(fmt::format("({})", home.CreatureCount()));
  entry.At("Lock").SetActive(home.id == cur_subhome_id);
}

void UI_QuickNubiInHome::ClickBoxSelPanel() {
  Node* entry = FirstHit(_bsItems, Axis::X, kRowReach);
  if (!entry) return;
  TransformUtil::PlayerTweenScale(entry);
  // A name that is no number falls back to the main home.
  const int home_id = ParseNumber<int>(entry->Name()).value_or(kMainHomeId);
  // The target cannot be its own source, so the list stays as it was and the selector stays open.
  if (home_id == cur_subhome_id) return UI_Common::Inst().ShowCommonHint(kIsTargetText);
  PutZoveVuvas(home_id);
  CloseBoxSelect();
}

void UI_QuickNubiInHome::ClickAddBt(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  UI_Common::Inst().ShowConfirmWindow(
      fmt::format("{}\n({})", Text(kMoveQuestion), Verbatim(OwnHome(cur_subhome_id).GetName())),
      Weak(&UI_QuickNubiInHome::ConfirmMoveZoveVuva));
}

void UI_QuickNubiInHome::ConfirmMoveZoveVuva() {
  SoundManager::Inst().PlaySound("skill");
  qnhani->Show();
  StartTask(OnExcuteMove());
}

// It keeps its pace whatever the server answers.
Task UI_QuickNubiInHome::OnExcuteMove() {
  co_await Seconds{kSecondsBefore};
  // Read once, after the opening pause. The list shares ownership of the units, so later changes
  // to the rows do not affect the move.
  const NubiList selItems = Selected();
  int now = static_cast<int>(selItems.size());
  // Must be chosen before the loop counts `now` down. 19 creatures go at 0.2 seconds each, while
  // 20 go at 0.13 and take about 2.6 seconds.
  const float speed = now < kCrowd ? kUsualPace : kCrowdPace;
  for (const auto& creature : selItems) {
    qnhani->PlayANubi(creature->GetNpcData().Art2D);
    // Counted down before it is shown, so three creatures give 2, 1, 0.
    qnhani->SetCounter(--now);
    SoundManager::Inst().PlaySound("S_002");
    // The callback owns a QNHTransfer with the unit and the target, so an answer that comes after
    // this page has closed can still be applied.
    NetworkManager::gachaRequest().PutNubiInSubHome(
        creature->udid, cur_subhome_id,
        std::bind_front(&QNHTransfer::OnPutNubiBack, QNHTransfer(creature, cur_subhome_id)));
    co_await Seconds{speed};
  }
  qnhani->Close();
  // Slightly longer than the 0.6 seconds the cover waits before it hides, so it has time to shrink
  // away before the page closes.
  co_await Seconds{kSecondsAfter};

  UI_Main::Inst().InitZoveVuva();
  UI_Main::Inst().subHomeHandler->Refresh();
  UI_Common::Inst().ShowCommonHint(Yellow(Text(kMovedText)));
  Close();
}

}  // namespace zv
