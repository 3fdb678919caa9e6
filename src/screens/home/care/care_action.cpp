/*
 * Carries out a feed or a wash in two halves. Send tests the item and the creature against the
 * local records and posts one of two requests; once the answer is in, Apply writes it into those
 * records, and ShowGain and Delight draw the result. The item's Kind picks the branch in both
 * halves, so the id given to Apply must be the one that was sent. No count or record changes here
 * before the answer.
 */
#include "screens/home/care/care_action.h"

#include "data/data_table_manager.h"
#include "data/rows/codes.h"
#include "data/rows/item_data.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/float_pic.h"
#include "frame/overlay/ui_common.h"
#include "net/requests.h"
#include "platform/base/parse.h"
#include "screens/social/goals/ui_achive.h"
#include "world/creatures/room_creature.h"
#include "world/effects/particle_manager.h"
#include "world/records/achive_unit.h"
#include "world/records/item_unit.h"
#include "world/records/nubi_manager.h"
#include "world/records/nubi_unit.h"
#include "world/rules/currencies.h"

namespace zv::Care {
namespace {

constexpr int kNotInBagText = 125;
constexpr int kUsedUpText = 126;
constexpr int kFullText = 177;
constexpr int kCleanText = 190;

bool IsWash(const ItemData& item) {
  return item.Kind == CareKind::kWash;
}

// Empty when nothing speaks against it.
std::string Refusal(const NubiUnit& creature, int item_id) {
  // The order matters: the later tests read the item's row through the stack, so a missing stack
  // has to be ruled out first. The first test that applies gives the text.
  const auto stack = GameMain::Inst().GetItem(item_id);
  if (!stack) return Text(kNotInBagText) + " - " + std::to_string(item_id);
  const ItemData& item = stack->GetData();
  if (stack->IsUsedUp()) return Text(kUsedUpText, {{"%a", item.GetName()}});
  if (IsWash(item) && creature.IsFullyClean()) return Text(kCleanText);
  if (item.Kind == CareKind::kFood && creature.IsFeedFull()) return Text(kFullText);
  return {};
}

}  // namespace

int ItemOf(const Node& cell) {
  return ParseNumber<int>(cell.Name()).value_or(0);
}

void Send(const NubiUnit& creature, int item_id, const OnRequestCallBack& on_fed,
          const OnRequestCallBack& on_washed, Indicator indicator) {
  if (const std::string refusal = Refusal(creature, item_id); !refusal.empty()) {
    return UI_Common::Inst().ShowCommonHint(refusal);
  }
  const ItemData& item = DataTableManager::GetItemData(item_id);
  // An item of any other kind ends here without a hint. This stands before the loading sign, which
  // would otherwise wait for an answer to a request that was not sent.
  if (item.Kind != CareKind::kFood && !IsWash(item)) return;

  if (indicator == Indicator::Small) UI_Common::Inst().ShowSmallLoading(true);
  if (IsWash(item)) {
    NetworkManager::mainRequestHandler().SendCleanNubi(creature.udid, item_id, on_washed);
  } else {
    NetworkManager::mainRequestHandler().SendFeedNubi(creature.udid, item_id, on_fed);
  }
}

std::shared_ptr<NubiUnit> Apply(const WireObject& answer, int item_id) {
  auto creature = NubiManager::AddNubi(answer.GetObject("nubi"));
  // The menus redraw their amounts right after Apply, so the stack has to be spent in here.
  SpendItem(item_id);
  if (IsWash(DataTableManager::GetItemData(item_id))) {
    ++GameMain::achiveUnit().wash_nubi;
  } else {
    ++GameMain::achiveUnit().feed_count;
    UI_Achive::CheckAchives(Measure::kFeeds);
  }
  return creature;
}

void ShowGain(int item_id, Vec2 position) {
  const ItemData& item = DataTableManager::GetItemData(item_id);
  // A food with Dmg 20 floats as "[00FF00]+20", a wash with the same Dmg as "[ADEAFF]+20".
  const std::string gain = (IsWash(item) ? "[ADEAFF]+" : "[00FF00]+") + std::to_string(item.Dmg);
  UI_Common::Inst().floatPic->Show(gain, item.Art2D, position);
  if (IsWash(item)) ParticleManager::Inst().LoadParticle(ParticleId::kWash, position);
}

void Delight(RoomCreature& creature, int item_id) {
  if (!creature.GetNode().IsShown()) return;
  ShowGain(item_id, creature.WorldPosition());
  creature.ShowLove();
  RoomCreature::PlayFeedSound();
}

}  // namespace zv::Care
