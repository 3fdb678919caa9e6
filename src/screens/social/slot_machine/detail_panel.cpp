/*
 * Lists a slot machine's prizes with the chance of each. Show reads the prize group named by the
 * machine's table row, adds up the weights, and has a LabarDetail row filled for each prize with
 * its share of the total.
 */
#include "screens/social/slot_machine/detail_panel.h"

#include "data/asset_manager.h"
#include "data/data_table_manager.h"
#include "frame/common_function.h"
#include "frame/format.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/social/slot_machine/labar_unit.h"
#include "screens/social/slot_machine/symbols.h"

namespace zv {
namespace {

constexpr int kTitleText = 363;

}  // namespace

ZV_COMPONENT(LabarDetail) {
  ZV_LINKS(_pic, _reward, _am, _noThanks, _rate);
}

void LabarDetail::Init(const MarketData& row, float chance) {
  // Item 0 marks a blank result: it shows "--" and the no-prize node, and skips the item lookup.
  const bool has_prize = row.Item != 0;
  _rate->SetText(FormatPercent(chance));
  _am->SetText(has_prize ? "x" + std::to_string(row.Amount) : "--");
  _noThanks->SetActive(!has_prize);
  _reward->SetActive(has_prize);
  if (has_prize) _reward->SetSprite(DataTableManager::GetItemData(row.Item).Art2D);

  const AssetManager& assets = AssetManager::Inst();
  for (Sprite* symbol : _pic) {
    symbol->SetActive(has_prize);
    // Art names come from one of two atlases, so the atlas is chosen for the row before the name
    // is set. All symbols of a row get the same art.
    symbol->SetAtlas(IsItemSymbol(row) ? assets._itemAtlas : assets._nubiGroup1);
    symbol->SetSprite(row.Art);
  }
}

ZV_COMPONENT(DetailPanel) {
  ZV_LINKS(_grid, _items, _titel1, _titel2, _titel3);
  ZV_HANDLERS(Close);
}

void DetailPanel::Show(const LabarUnit& labarUnit) {
  const MarketData& machine = labarUnit.GetMarketData();
  const auto prizes = DataTableManager::GetMarketGroup(machine.P2);
  std::int64_t total_weight = 0;
  for (const MarketData* prize : prizes) total_weight += prize->Rate;

  SetActive(true);
  CommonFunction::FillRows(_items, _grid, prizes, [&](LabarDetail& row, const MarketData* prize) {
    // With weights 1, 3 and 6 the total is 10, so the second prize gets 1/10 * 3 = 0.3.
    row.Init(*prize, Ratio(1, total_weight) * prize->Rate);
  });
  _grid->Reposition();
  _titel1->SetText(
      Text(kTitleText, {{"%a", DataTableManager::GetItemData(machine.Item).GetName()}}));
}

}  // namespace zv
