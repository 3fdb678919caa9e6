/*
 * Runs the collection book, whose two pages share one grid of cells. Show asks the server for the
 * species records each time, while ShowDecorate reuses the decoration records once some have come.
 * Either answer leads to PutCells, which lays out the full table from DataTableManager and leaves
 * it to the cells to darken what is not collected. A click on a species opens the detail pane, and
 * one on a decoration opens the shared item hint. Close brings the home back and takes the advert
 * banner away.
 */
#include "screens/creatures/book/ui_zovevuva.h"

#include "data/data_table_manager.h"
#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/overlay/common_item_hint.h"
#include "frame/overlay/ui_common.h"
#include "frame/stars.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "screens/creatures/book/nubi_ilast_item.h"
#include "screens/home/main/ui_main.h"
#include "world/adverts/ad_manager.h"
#include "world/creatures/sprite_animated.h"
#include "world/records/nubi_record.h"

namespace zv {
namespace {

using TransformUtil::SetLabelText;

constexpr int kDroppingIntervalText = 151;
constexpr int kTimesMetText = 180;
constexpr int kDecorationsText = 206;
constexpr int kSpeciesText = 207;
constexpr char kSecretName[] = "? ? ?";
constexpr float kCellReach = 0.1f;
constexpr float kCullDistance = 2;

// The rate counts hundredths of a percent, so 250 means 2.5 percent; a row whose rate is 0 is
// hidden.
void ShowChance(Node& row, int hundredths_of_a_percent) {
  row.SetActive(hundredths_of_a_percent > 0);
  SetLabelText(row.At("rate"),
               FormatFixed(static_cast<float>(hundredths_of_a_percent) / 100) + "%");
}

}  // namespace

ZV_COMPONENT(UI_ZoveVuva) {
  ZV_LINKS(_title, _counter, panel, _grid, _items, _back, _dots, _detail, anim);
  ZV_HANDLERS(Close, ClickDot, ClickPanel, CullCells, ClickDetailPic, CloseDetail);
}

void UI_ZoveVuva::Show() {
  TurnTo(kSpeciesPage, kSpeciesText);
  SetActive(true);
  // PutCells shows the grid again, so the cells of the page just left are not seen under the new
  // title.
  _grid->SetActive(false);
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::mainRequestHandler().SendNubiRecords(Keep(&UI_ZoveVuva::OnGetRecordBack));
  _counter->SetText("");
  CloseDetail();
  ADManager::Inst().StartShowBanner();
  ADManager::Inst().ActiveTheBanner(true);
}

void UI_ZoveVuva::ShowDecorate() {
  TurnTo(kDecorationPage, kDecorationsText);
  // The records are kept for as long as the screen lives. If the player has no decorations the map
  // stays empty, and the server is asked again on each visit.
  if (!decorate_records.empty()) return PutDecorations();
  NetworkManager::mainRequestHandler().SendGetDecorateRecords(
      Keep(&UI_ZoveVuva::OnGetDecorateRecordBack));
}

void UI_ZoveVuva::Close() {
  ADManager::Inst().ActiveTheBanner(false);
  UI_Main::Inst().Show();
  DestroySelf();
}

void UI_ZoveVuva::TurnTo(Page page, int title_id) {
  curPage = page;
  _title->SetString(title_id);
  for (Sprite* dot : _dots) dot->SetColor(dot == _dots.at(page) ? kWhite : kGrey);
}

void UI_ZoveVuva::ClickDot() {
  // Which dot was clicked does not matter: with two pages, a click leads to the other one.
  curPage == kSpeciesPage ? ShowDecorate() : Show();
}

// Takes the whole table in rows and the number already collected: 12 of 80 reads 12/80. The cells
// are emptied first, so that a shorter page leaves nothing of a longer one behind.
template <class Row, class FillCell>
void UI_ZoveVuva::PutCells(const std::vector<const Row*>& rows, std::size_t collected,
                           FillCell fill) {
  for (NubiIlastItem* cell : _items) cell->SetEmpty();
  CommonFunction::FillRows(_items, _grid, rows, fill);
  _counter->SetText(std::to_string(collected) + "/" + std::to_string(rows.size()));
  _grid->SetActive(true);
  _grid->Reposition();
  panel->ResetPosition();
}

void UI_ZoveVuva::OnGetRecordBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) {
    // Close shows the home again, which must not happen for a book that the player has already
    // closed.
    if (!IsDestroyed()) Close();
    return;
  }
  const WireArray& records = answer.GetArray("records");
  // The cells look their species up in GameMain as they are filled, so the records go in first;
  // they are also kept when the book was closed meanwhile.
  for (const WireObject& record : records) GameMain::Inst().AddRecord(NubiRecord(record));
  if (IsDestroyed()) return;
  PutCells(DataTableManager::GetAllZovevuva(), records.size(),
           [](NubiIlastItem& cell, const NpcData* species) { cell.Init(*species); });
}

void UI_ZoveVuva::OnGetDecorateRecordBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer, Indicator::None) || IsDestroyed()) return;
  for (const WireObject& record : answer.GetArray("decorates")) {
    decorate_records.emplace(record.GetInt("item_id"), record.GetInt("count"));
  }
  // Nothing stops the player from turning back while this answer is on its way.
  if (curPage == kDecorationPage) PutDecorations();
}

void UI_ZoveVuva::PutDecorations() {
  PutCells(DataTableManager::GetItemByKind(ItemKind::kDecoration), decorate_records.size(),
           [this](NubiIlastItem& cell, const ItemData* item) {
             cell.Init(*item, decorate_records.contains(item->ID));
           });
}

void UI_ZoveVuva::CullCells() {
  CullRows(_items, _back, kCullDistance, [](const NubiIlastItem& cell) { return !cell.isEmpty(); });
}

void UI_ZoveVuva::ClickPanel() {
  NubiIlastItem* cell = FirstHit(_items, Axis::Both, kCellReach);
  if (!cell) return;
  TransformUtil::PlayerTweenScale(cell);
  if (cell->pdata) return ShowDetail(*cell->pdata);
  // A cell that is not empty and has no species must hold an item. Its tint is passed on, so that
  // the hint can keep an uncollected decoration dark.
  UI_Common::Inst().commonItemHint->Show(*cell->idata, cell->DecorationTint());
}

void UI_ZoveVuva::ShowDetail(const NpcData& species) {
  // No record means the species is not yet collected: the picture is black, the name hidden and
  // the count 0.
  const auto record = GameMain::Inst().GetNubiRecord(species.ID);
  _detail->SetActive(true);
  Sprite& picture = _detail->At<Sprite>("Pic");
  picture.SetSprite(species.Art2D);
  picture.SetColor(record ? kWhite : kBlack);
  CheckDetailAnimated(species, record != nullptr);
  ShowDroppingRates(species);

  SetLabelText(_detail->At("Name"), record ? species.GetName() : kSecretName);
  SetLabelText(_detail->At("Count"),
               Text(kTimesMetText) + " " + std::to_string(record ? record->get_count : 0));
  ShowStars(_detail->At("Star").Children(), species.Rare);
}

void UI_ZoveVuva::ShowDroppingRates(const NpcData& species) {
  SetLabelText(_detail->At("poo_rate"), Text(kDroppingIntervalText, {{"%s", species.Spd}}));
  SetLabelText(_detail->At("poo/rate"), FormatPercent(1));
  ShowChance(_detail->At("gold"), species.GoldRate);
  ShowChance(_detail->At("crystal"), species.RainbowRate);
}

void UI_ZoveVuva::CheckDetailAnimated(const NpcData& species, bool collected) {
  NpcData::Animations animations;
  // Without a record the group stays empty, so the silhouette is given nothing to play.
  if (collected) animations = species.GetAnimationGroup();
  anim->Animate(std::move(animations));
}

void UI_ZoveVuva::ClickDetailPic() {
  anim->React();
}

}  // namespace zv
