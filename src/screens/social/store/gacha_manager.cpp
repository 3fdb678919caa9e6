/*
 * Turns the server's list of gacha counters into rows of machines and finds those rows again by id
 * or position. Show drops the unlisted machines, sorts the rest and fills the rows before it lays
 * out the grid and resets the scroll view. Lookups accept active rows only, so a hidden row is
 * never returned for an id it may still hold.
 */
#include "screens/social/store/gacha_manager.h"

#include "data/rows/codes.h"
#include "frame/common_function.h"
#include "frame/hit_test.h"
#include "frame/transform_util.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "platform/wire/wire_object.h"
#include "screens/social/store/gacha_item.h"
#include "screens/social/store/ui_store.h"
#include "world/missions/mission_manager.h"

namespace zv {
namespace {

constexpr int kTitleText = 161;
constexpr float kRowReach = 0.2f;

using Counters = std::vector<std::shared_ptr<GachaCounter>>;

Counters ReadListed(const WireObject& answer) {
  Counters counters;
  for (const WireObject& data : answer.GetArray("back_data")) {
    const auto counter = std::make_shared<GachaCounter>(data);
    // Only unlisted machines are dropped. One that is merely not open keeps its row, and GachaItem
    // marks it as expired.
    if (counter->GetData().P2 == GachaState::kUnlisted) {
      Log::Info("Gacha Has Expired:{}", counter->gacha_id);
    } else {
      counters.push_back(counter);
    }
  }
  return counters;
}

// By id for a newcomer, which keeps the tutorial's machine on top.
void Sort(Counters& counters) {
  const bool settled_in = MissionManager::IsDone(MissionId::kGiftBox);
  // The sort is stable, so machines with an equal P1 stay in the order the server sent.
  std::ranges::stable_sort(counters, {}, [settled_in](const auto& counter) {
    return settled_in ? counter->GetData().P1 : counter->GetData().ID;
  });
}

}  // namespace

ZV_COMPONENT(GachaManager) {
  ZV_LINKS(_gachaGrid, _gachaScrollview, _gachaItem);
  ZV_HANDLERS(ClickGachaPanel);
}

void GachaManager::Show(const WireObject& answer) {
  Counters counters = ReadListed(answer);
  Sort(counters);
  SetActive(true);
  CommonFunction::FillRows(_gachaItem, _gachaGrid, counters, &GachaItem::Init);
  _gachaGrid->Reposition();
  _gachaScrollview->ResetPosition();
  UI_Store::Inst().SetTitle(kTitleText, "i_072");
}

void GachaManager::ClickGachaPanel() {
  Log::Info("--ClickGachaPanel--");
  GachaItem* row = FirstHit(_gachaItem, Axis::Y, kRowReach);
  if (!row) return;
  TransformUtil::PlayerTweenScale(row);
  row->CheckEvent();
}

GachaItem* GachaManager::GetGachaItemByID(int id) const {
  GachaItem* row = FindListed(id);
  return row ? row : GetGachaItem(0);
}

GachaItem* GachaManager::GetGachaItem(int index) const {
  // The bounds are tested before the element is read, and the signed size lets a negative index
  // fail cleanly. An inactive row counts as not listed.
  const bool listed = index >= 0 && index < std::ssize(_gachaItem) && _gachaItem[index]->IsActive();
  return listed ? _gachaItem[index] : nullptr;
}

void GachaManager::RefreshGachaConterData(const WireObject& counter) {
  // This writes into the shared counter, while the row's gacha_count, cost and pool stay as the
  // last Init left them.
  if (GachaItem* row = FindListed(counter.GetInt("gacha_id"))) row->RefreshGachaCounter(counter);
}

GachaItem* GachaManager::FindListed(int id) const {
  for (GachaItem* row : _gachaItem) {
    if (row->IsActive() && row->gacha_id() == id) return row;
  }
  return nullptr;
}

}  // namespace zv
