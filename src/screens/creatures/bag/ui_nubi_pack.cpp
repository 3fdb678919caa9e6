/*
 * Loads the player's creatures from the server and lists those of the chosen home, sorted by the
 * saved rule. Show hides the screen and loads the tabs first; their success leads to
 * RequestCreatures, whose answer is stored in NubiManager before ShowPage reads it back and fills
 * the rows. A change of tab or sorting runs ShowPage again without a new request. Scrolling culls
 * distant rows and keeps the action column beside its row, or closes it. The home loses its focus
 * when the list appears and regains it in Close.
 */
#include "screens/creatures/bag/ui_nubi_pack.h"

#include "frame/common_function.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/home_focus.h"
#include "frame/overlay/ui_common.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "screens/creatures/bag/nubi_pack_item.h"
#include "screens/home/storage/home_tabs.h"
#include "screens/home/storage/sort_panel.h"

namespace zv {
namespace {

enum Rule { kByRarity, kByFullness, kByCleanliness, kBySpecies, kByAge, kRuleCount };

constexpr float kRowReach = 0.1f;
constexpr float kCullDistance = 1.5f;

std::int64_t SortKey(int rule, const NubiUnit& unit) {
  switch (rule) {
    case kByFullness:
      return unit.feed;
    case kByCleanliness:
      return unit.cur_clean;
    case kBySpecies:
      return unit.GetNpcData().ID;
    case kByAge:
      return unit.age_tick;
    // This covers kByRarity as well as a rule outside the enum, so a saved number that is unknown
    // still gives a usable key.
    default:
      return unit.GetNpcData().Rare;
  }
}

}  // namespace

ZV_COMPONENT(UI_NubiPack) {
  schema.Extends<UIScreen>();
  ZV_LINKS(_noNubi, _items, _grid, scrollView, _panel, _amount, _tabs, _sortPanel);
  ZV_LINKS(_nubiEvent, _nubiEventGrid, _nubiEventItems);
  ZV_LINKS(_sceneItemGrid, _scenetItems, _noSceneItems);
  ZV_HANDLERS(OnClipMove, ClickPanel, ClickFilter);
  ZV_HANDLERS(ClickNubiEventItem, CloseNubiEvent, ClickSceneItems);
}

NubiList UI_NubiPack::SortRule(int rule, NubiList creatures) {
  // For an unknown rule, such as -1 or 5, the saved direction is ignored and the creatures are
  // sorted by rarity with the flag false.
  const bool known = rule >= 0 && rule < kRuleCount;
  return SortedBy(std::move(creatures), std::bind_front(SortKey, rule),
                  known && GameMain::saveData().nubipack_sort_dir != 0);
}

void UI_NubiPack::Wake() {
  PlayerSaveData& save = GameMain::saveData();
  _sortPanel->Wake(save.nubipack_sort_rule, save.nubipack_sort_dir, Weak(&UI_NubiPack::ShowPage));
  _tabs->onPageChanged = Weak(&UI_NubiPack::ShowPage);
}

void UI_NubiPack::Show() {
  _sortPanel->CloseSortPanel();
  SetActive(false);
  UI_Common::Inst().ShowLoadingFlower(true);
  _tabs->Load(Keep(&UI_NubiPack::RequestCreatures), Keep(&UI_NubiPack::GiveUpOpening));
  CloseNubiEvent();
  InitSceneItems();
}

void UI_NubiPack::Close() {
  // A refused answer can arrive after the screen is gone and calls this again, which must not hand
  // the home its focus a second time.
  if (IsDestroyed()) return;
  DestroySelf();
  HomeFocus::SetFocus(true);
}

void UI_NubiPack::RequestCreatures() {
  NetworkManager::mainRequestHandler().GetAllZoveVuva(Keep(&UI_NubiPack::GetAllZoveVuvaBack));
}

void UI_NubiPack::GiveUpOpening() {
  UI_Common::Inst().ShowLoadingFlower(false);
  Close();
}

void UI_NubiPack::GetAllZoveVuvaBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return Close();
  // The records live in NubiManager, so they are stored even if the screen was closed meanwhile;
  // what touches the widgets waits for the check below.
  for (const WireObject& data : answer.GetArray("nubi")) NubiManager::AddNubi(data);
  if (IsDestroyed()) return;
  HomeFocus::SetFocus(false);
  ShowPage();
  SetActive(true);
}

void UI_NubiPack::ShowPage() {
  PutZoveVuva(SortRule(GameMain::saveData().nubipack_sort_rule,
                       NubiManager::GetZoveVuvaByBox(_tabs->Page())));
}

void UI_NubiPack::PutZoveVuva(const NubiList& creatures) {
  CloseNubiEvent();
  CommonFunction::CommonPutData(_items, creatures);
  LayOutRows();
  scrollView->ResetPosition();
}

// Every filled row must be active at this point, since the grid skips the others.
void UI_NubiPack::LayOutRows() {
  _grid->Reposition();
  const std::size_t count = NubiManager::GetZoveVuvaByBox(_tabs->Page()).size();
  _noNubi->SetActive(count == 0);
  _amount->SetText(std::to_string(count) + "/" + std::to_string(NubiManager::NubiAmount()));
  _tabs->Recount();
}

void UI_NubiPack::OnClipMove() {
  // Culling comes first, because IsInView asks whether the row is still shown. The column is
  // checked before curClickNubi is used, as that is null until a row is first clicked.
  CullRows(_items, _noNubi, kCullDistance, std::not_fn(&NubiPackItem::isEmpty));
  if (!_nubiEvent->IsActive()) return;
  IsInView(*curClickNubi) ? MoveNubiEventToRow() : CloseNubiEvent();
}

bool UI_NubiPack::IsInView(const NubiPackItem& row) const {
  // Half the panel's height, turned from local into world units. A panel 2 units tall in the world
  // gives 1, so a row counts as in view up to 1.1 from the panel's position.
  const float half_height = _panel->GetNode().Size().y / 2 / kLocalUnitsPerWorldUnit;
  return row.GetNode().IsShown() &&
         IsNear(row.WorldPosition(), _panel->WorldPosition(), Axis::Y, half_height + kRowReach);
}

void UI_NubiPack::ClickPanel() {
  NubiPackItem* row = FirstHit(_items, Axis::Y, kRowReach);
  if (!row) return;
  TransformUtil::PlayerTweenScale(row);
  ShowNubiEvent(*row);
}

void UI_NubiPack::ClickFilter(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  CloseNubiEvent();
  _sortPanel->Show();
}

}  // namespace zv
