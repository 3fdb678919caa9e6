/*
 * Holds in memory what the server's answers report and looks it up for the rest of the game.
 * Lookups hand out the stored shared records, not copies, so a change made in place reaches
 * whoever holds one. Currencies bypass the bag and are counted through the Player. The quick bar
 * and the order of the sub-homes come from the saved lists of the base class, which some getters
 * here also change.
 */
#include "frame/player_records.h"

#include <algorithm>
#include <optional>

#include "data/rows/codes.h"
#include "data/rows/ids.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/wire/wire_object.h"
#include "world/records/achive_unit.h"
#include "world/records/decorate_unit.h"
#include "world/records/item_unit.h"
#include "world/records/nubi_record.h"
#include "world/records/player.h"
#include "world/records/record_list.h"
#include "world/records/sub_home_unit.h"
#include "world/records/zovevuva_home.h"

namespace zv {
namespace {

// Empty for an ordinary item. AddItem and FindItemAmountByID must agree on what a currency is, so
// both ask here.
std::optional<int> CoinOfItem(int item_id) {
  switch (item_id) {
    case ItemId::kPoo:
      return Coin::kPoo;
    case ItemId::kMoney:
      return Coin::kMoney;
    case ItemId::kCrystal:
      return Coin::kCrystal;
    default:
      return std::nullopt;
  }
}

}  // namespace

Player& PlayerRecords::player() {
  return Engine::Local<Player>();
}

ZovevuvaHome& PlayerRecords::home() {
  return Engine::Local<ZovevuvaHome>();
}

AchiveUnit& PlayerRecords::achiveUnit() {
  return Engine::Local<AchiveUnit>();
}

std::shared_ptr<ItemUnit> PlayerRecords::AddItem(const WireObject& data) {
  const int item_id = data.GetInt("data_id");
  if (CoinOfItem(item_id)) {
    Log::Info("Item {} is a currency and is not put into the bag", item_id);
    return std::make_shared<ItemUnit>(data);
  }
  // The stack is updated in place: it keeps its position in the bag, and those who hold it see the
  // new amount.
  if (auto stack = GetItem(item_id)) {
    stack->SetServerData(data);
    return stack;
  }
  return _items.emplace_back(std::make_shared<ItemUnit>(data));
}

std::shared_ptr<ItemUnit> PlayerRecords::GetItem(int item_id) const {
  return FindRecord(_items, &ItemUnit::data_id, item_id);
}

ItemList PlayerRecords::GetItemByPage(int page) const {
  return SelectRecords(
      _items, [](const ItemUnit& stack) { return stack.GetData().Page; }, page);
}

int PlayerRecords::FindItemAmountByID(int item_id) const {
  // Currencies are asked first because AddItem does not store them, so the bag would give 0.
  if (const auto coin = CoinOfItem(item_id)) return player().GetCoinByType(*coin);
  const auto stack = GetItem(item_id);
  return stack ? stack->amount : 0;
}

ItemList PlayerRecords::GetQuickItems() {
  ItemList stacks;
  // Walks a copy, because Remove changes _quicks during the loop. A used-up stack leaves the bar
  // even while it is still in the bag, and the next WriteLists carries the removal into the save.
  for (const int item_id : IdList(_quicks)) {
    if (auto stack = GetItem(item_id); stack && !stack->IsUsedUp()) {
      stacks.push_back(std::move(stack));
    } else {
      _quicks.Remove(item_id);
    }
  }
  return stacks;
}

void PlayerRecords::AddRecord(const NubiRecord& record) {
  // Puts a new object in place of the old one, so a record handed out earlier keeps its former
  // values.
  _nubiRecords[record.nubi_id] = std::make_shared<NubiRecord>(record);
}

std::shared_ptr<NubiRecord> PlayerRecords::GetNubiRecord(int species_id) const {
  const auto entry = _nubiRecords.find(species_id);
  return entry != _nubiRecords.end() ? entry->second : nullptr;
}

std::shared_ptr<DecorateUnit> PlayerRecords::AddDecorate(const WireObject& data) {
  return _decorates.emplace_back(std::make_shared<DecorateUnit>(data));
}

DecorateList PlayerRecords::GetDecorateByBoxID(int home_id) const {
  return SelectRecords(_decorates, &DecorateUnit::pocket_index, home_id);
}

std::shared_ptr<DecorateUnit> PlayerRecords::GetDecorate(int id) const {
  return FindRecord(_decorates, &DecorateUnit::id, id);
}

void PlayerRecords::DeleteDecorate(int id) {
  EraseRecord(_decorates, &DecorateUnit::id, id);
}

int PlayerRecords::GetDecorateCapcity() const {
  int space = 0;
  for (const auto& decoration : _decorates) space += decoration->GetData().Dur;
  return space;
}

std::shared_ptr<SubHomeUnit> PlayerRecords::AddSubHome(const WireObject& data) {
  return _subHomes.emplace_back(std::make_shared<SubHomeUnit>(data));
}

// Membership and order come from the answer, identity from the old list. With 1 and 2 known and an
// answer of 2 and 3, the result is the old object of 2 with new contents, then a new 3; 1 is
// dropped.
void PlayerRecords::ReplaceSubHomes(const WireObject& answer) {
  SubHomeList listed;
  for (const WireObject& data : answer.GetArray("sub_homes")) {
    listed.push_back(std::make_shared<SubHomeUnit>(data));
  }
  for (auto& sub_home : listed) {
    // GetSubHome searches _subHomes, which must therefore stay the old list until this loop is
    // done.
    if (auto known = GetSubHome(sub_home->id)) {
      *known = *sub_home;
      sub_home = std::move(known);
    }
  }
  _subHomes = std::move(listed);
}

std::shared_ptr<SubHomeUnit> PlayerRecords::GetSubHome(int id) const {
  return FindRecord(_subHomes, &SubHomeUnit::id, id);
}

void PlayerRecords::DeleteSubHome(int id) {
  EraseRecord(_subHomes, &SubHomeUnit::id, id);
}

// The highest number is taken over all saved keys, including those of sub-homes no longer listed.
// If the keys hold 1 and 3, two unnumbered sub-homes get 4 and 5 in the order given.
void PlayerRecords::SubHomeSortAdjust(const SubHomeList& sub_homes) {
  int last = 0;
  for (const auto& [id, key] : _subHomeSortStruct) last = std::max(last, key.value);
  for (const auto& sub_home : sub_homes) {
    // An unknown id gets a fresh key with value 0 here, which the next line takes as not yet
    // numbered.
    SubHomeSortStruct& key = GetSubHomeSortData(sub_home->id);
    if (key.value == 0) key.value = ++last;
  }
}

// Numbering comes first, so that each listed sub-home has its place before the sort. Sorting a
// copy leaves _subHomes in the server's order.
SubHomeList PlayerRecords::GetSortedSubHome() {
  SubHomeSortAdjust(_subHomes);
  SubHomeList sorted = _subHomes;
  std::ranges::stable_sort(sorted, {}, &SubHomeUnit::GetSortNumber);
  return sorted;
}

void PlayerRecords::MergeHeadList(const WireObject& answer) {
  for (const int head_id : answer.GetIntArray("head_list")) _headList.AddOnce(head_id);
}

}  // namespace zv
