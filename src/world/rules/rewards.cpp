/*
 * Turns table rows into rewards and stores what an answer brings. GrantReward picks the branch by
 * the reward's kind, while the RewardSource says under which key the answer holds the object,
 * whether a popup appears and where a creature goes. Item and creature data come from the answer,
 * not from the reward's id.
 */
#include "world/rules/rewards.h"

#include "data/data_table_manager.h"
#include "frame/game_main.h"
#include "frame/overlay/get_item_hint.h"
#include "frame/overlay/ui_common.h"
#include "platform/wire/wire_object.h"
#include "screens/home/main/ui_main.h"
#include "world/records/heads.h"
#include "world/records/item_unit.h"
#include "world/records/nubi_manager.h"

namespace zv {
namespace {

using Popup = RewardSource::Popup;

constexpr int kNoKind = -1;

// Pool codes are translated here, and one that is neither item nor creature becomes kNoKind, which
// grants nothing.
int KindOfPoolEntry(int code) {
  if (code == PoolEntryKind::kItem) return RewardKind::kItem;
  if (code == PoolEntryKind::kCreature) return RewardKind::kCreature;
  return kNoKind;
}

void GrantItem(const Reward& reward, const WireObject& answer, const RewardSource& source) {
  const auto stack = GameMain::Inst().AddItem(answer.GetObject(source.item_key));
  // Shows the amount just won, not the total of the stack it was added to. ItemsOnly passes here
  // but not for creatures or heads.
  if (source.popup != Popup::Never) UI_Common::Inst().getItemHint->Show(*stack, reward.amount);
}

std::shared_ptr<NubiUnit> GrantCreature(const WireObject& answer, const RewardSource& source) {
  auto creature = NubiManager::AddNubi(answer.GetObject(source.creature_key));
  if (source.popup == Popup::Always) UI_Common::Inst().getItemHint->Show(*creature);
  // Only the home that is shown has it, or gets it at once.
  const bool joins_shown_home =
      source.moves_creature || creature->pocket_index == GameMain::GetMainBoxId();
  if (UI_Main* home = UI_Main::FindInst(); home && source.places_creature && joins_shown_home) {
    home->AddNubiToScene(creature);
  }
  // Reads the main box id for itself, so the move also happens when there is no home screen or the
  // creature is not placed.
  if (source.moves_creature) creature->AutoAddToSubHome(GameMain::Inst().GetMainBoxId());
  return creature;
}

void GrantHead(const Reward& reward, const WireObject& answer, const RewardSource& source) {
  // For example, kExchange reads "head_id" from the answer, while kShop has no key and uses the
  // reward's id.
  const int head_id = source.head_key.empty() ? reward.id : answer.GetInt(source.head_key);
  // An empty list is asked for again when a picker next needs it.
  GameMain::Inst()._headList.clear();
  if (source.popup == Popup::Always) UI_Common::Inst().ShowGetHeadHint(head_id);
}

}  // namespace

Reward Reward::FromOffer(const MarketData& row) {
  // An offer's CoinType is taken as a RewardKind code unchanged, unlike that of a pool entry.
  return {row.CoinType, row.Item, row.Amount};
}

Reward Reward::FromPoolEntry(const MarketData& row) {
  return {KindOfPoolEntry(row.CoinType), row.Item, row.Amount};
}

Reward Reward::Nothing() {
  return {kNoKind};
}

std::string Reward::GetSprite() const {
  if (IsItem()) return DataTableManager::GetItemData(id).Art2D;
  if (IsCreature()) return DataTableManager::GetNpcData(id).Art2D;
  return IsHead() ? HeadSprite(id) : "";
}

std::string Reward::GetName() const {
  if (IsItem()) return DataTableManager::GetItemData(id).GetName();
  if (IsCreature()) return DataTableManager::GetNpcData(id).GetName();
  return IsHead() ? HeadName(id) : "";
}

std::shared_ptr<NubiUnit> GrantReward(const Reward& reward, const WireObject& answer,
                                      const RewardSource& source) {
  if (reward.IsCreature()) return GrantCreature(answer, source);
  if (reward.IsItem()) GrantItem(reward, answer, source);
  if (reward.IsHead()) GrantHead(reward, answer, source);
  // Null means that no creature was granted, not that the grant failed.
  return nullptr;
}

}  // namespace zv
