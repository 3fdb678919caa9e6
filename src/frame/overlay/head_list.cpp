/*
 * Lets the player pick a head and, when opened through Show, look at titles as well. Open fills
 * the heads at once, while the title rows wait for the server's list of owned ones. A tap on a
 * head runs the callback and closes the picker; a tap on a title goes to its TitleItem, which may
 * come back to ShowTitleHint. From there ClickHintBt asks the server to check the title, and
 * OnCheckTitleBack marks it as owned or explains the refusal. Opening takes the focus from the
 * home and Close returns it.
 */
#include "frame/overlay/head_list.h"

#include "data/data_table_manager.h"
#include "data/rows/codes.h"
#include "data/rows/ids.h"
#include "frame/common_function.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/home_focus.h"
#include "frame/overlay/title_item.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "world/records/decorate_unit.h"
#include "world/records/heads.h"
#include "world/records/nubi_manager.h"
#include "world/records/player.h"
#include "world/records/record_list.h"

namespace zv {
namespace {

constexpr int kHeadsText = 141;
constexpr int kNotEarnedText = 183;
constexpr int kTitlesText = 305;
constexpr int kClaimText = 309;
constexpr float kHeadReach = 0.1f;
constexpr float kTitleReach = 0.05f;

// Counts the records whose key equals the value: three matches give "(3)".
template <class Records, class Key>
std::string CountText(const Records& records, Key key, int value) {
  return "(" + std::to_string(SelectRecords(records, key, value).size()) + ")";
}

}  // namespace

ZV_COMPONENT(HeadList) {
  ZV_LINKS(_panels, _title, _grid, _items);
  ZV_LINKS(_titlePanel, _title_title, _titleGrid, _titleItems, _titleHint);
  ZV_HANDLERS(Close, ClickPanel, ClickTitlePanel, ClickHintBt, CloseTitleHint);
}

void HeadList::Show(const IdList& heads, OnSelelctHead on_select) {
  Open(heads, std::move(on_select), true);
  _title_title->SetString(kTitlesText);
  // Hidden until the answer arrives, so that rows from an earlier opening do not show.
  _titleGrid->SetActive(false);
  NetworkManager::marketRequest().SendGetTitles(Keep(&HeadList::OnGetTitlesBack));
}

void HeadList::ShowWithoutTitle(const IdList& heads, OnSelelctHead on_select) {
  Open(heads, std::move(on_select), false);
}

void HeadList::Open(const IdList& heads, OnSelelctHead on_select, bool with_titles) {
  _title->SetString(kHeadsText);
  _titlePanel->SetActive(with_titles);
  _panels->Reposition();
  ReOpen();

  // ClickPanel reads the head id from the name, so ids of an earlier list must not linger on cells
  // that this one leaves unused.
  for (Node* cell : _items) cell->SetName("0");
  CommonFunction::FillRows(_items, _grid, heads, [](Node& cell, int head_id) {
    cell.SetName(std::to_string(head_id));
    cell.At<Sprite>("Nubi").SetSprite(HeadSprite(head_id));
  });
  _grid->Reposition();
  onSelelctHead = std::move(on_select);
}

void HeadList::ReOpen() {
  HomeFocus::SetFocus(false);
  SetActive(true);
}

void HeadList::Close() {
  SetActive(false);
  HomeFocus::SetFocus(true);
}

void HeadList::ClickPanel() {
  const Node* cell = FirstHit(_items, Axis::Both, kHeadReach);
  if (!cell) return;
  // The callback runs before Close, so a callback that reopens this picker would see it closed
  // again.
  onSelelctHead.Run(std::stoi(cell->Name()));
  Close();
}

void HeadList::OnGetTitlesBack(const WireObject& answer) {
  // An answer that is not accepted leaves the title grid hidden; the heads can still be picked.
  if (!WireObjectUtil::Accept(answer, Indicator::None)) return;
  const std::vector<int>& owned = answer.GetIntArray("datas");
  const auto titles = DataTableManager::GetMarketGroup(MarketGroup::kTitles);
  CommonFunction::FillRows(_titleItems, _titleGrid, titles, [&](TitleItem& row, const auto* title) {
    row.Init(*title);
    // Needed after Init, which leaves the owned flag of a reused row as it was.
    row.HasItem(std::ranges::count(owned, title->ID) > 0);
  });
  _titleGrid->SetActive(true);
  _titleGrid->Reposition();
}

void HeadList::RefreshTitleItems() {
  for (TitleItem* row : _titleItems) row->ReCheckSel();
}

void HeadList::ClickTitlePanel() {
  TitleItem* row = FirstHit(_titleItems, Axis::Y, kTitleReach);
  if (!row) return;
  TransformUtil::PlayerTweenScale(row);
  row->CheckEvent();
}

void HeadList::ShowTitleHint(const MarketData& title) {
  // Keeps a pointer, not a copy, so the title has to outlive the hint. TitleItem passes its own
  // marketData.
  curHintData = &title;
  _titleHint->SetActive(true);
  TransformUtil::SetLabelText(_titleHint->At("Dis"), title.Price);
  _titleHint->At<TitleItem>("item").Init(title);
  TransformUtil::SetLabelText(_titleHint->At("Bt/Text"), kClaimText);
  TransformUtil::SetLabelText(_titleHint->At("Value"), CheckTitle(title));
  SoundManager::Inst().PlaySound("s_count");
}

// At level 12, a title that asks for level 20 gives "(12/20)". The species and decoration cases
// show just the number of matching records, such as "(3)".
std::string HeadList::CheckTitle(const MarketData& title) {
  switch (title.Con) {
    case TitleCondition::kLevel:
      return "(" + std::to_string(GameMain::player().lv) + "/" + std::to_string(title.P1) + ")";
    case TitleCondition::kSpecies:
      return CountText(NubiManager::GetAllNubis(), &NubiUnit::data_id, title.P1);
    case TitleCondition::kDecoration:
      return CountText(GameMain::Inst()._decorates, &DecorateUnit::item_id, title.P1);
    default:
      return "";
  }
}

void HeadList::CloseTitleHint() {
  _titleHint->SetActive(false);
  curHintData = nullptr;
}

void HeadList::ClickHintBt(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  // The id is read here because CloseTitleHint clears curHintData below. Without a title the
  // button just closes the hint.
  if (curHintData) {
    UI_Common::Inst().ShowLoadingFlower(true);
    NetworkManager::marketRequest().CheckTitle(curHintData->ID, Keep(&HeadList::OnCheckTitleBack));
  }
  CloseTitleHint();
}

void HeadList::OnCheckTitleBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  if (!answer.GetBool("checked")) {
    // The picker makes way for the hint, and closing the hint brings it back through ReOpen.
    SetActive(false);
    return UI_Common::Inst().ShowCommonHint(Text(kNotEarnedText), Weak(&HeadList::ReOpen));
  }
  const MarketData& title = DataTableManager::GetMarketData(answer.GetInt("market_id"));
  UI_Common::Inst().ShowNameTitleHint(title);
  for (TitleItem* row : _titleItems) {
    // Updates the matching row in place, so the title list need not be requested again.
    if (row->marketData.ID == title.ID) row->HasItem(true);
  }
}

}  // namespace zv
