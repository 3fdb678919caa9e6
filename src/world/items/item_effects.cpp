/*
 * Carries out a used item from the server's answer. The item's kind picks one function, which
 * brings the records up to date and then shows the result in the home with sounds, effects or
 * hints. Amounts and results are read from the answer and not worked out from the item.
 */
#include "world/items/item_effects.h"

#include "data/data_table_manager.h"
#include "data/rows/codes.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/get_item_hint.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "platform/wire/wire_object.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/goals/ui_achive.h"
#include "world/creatures/zovevuva_inst.h"
#include "world/decorations/decorate_pool.h"
#include "world/droppings/drop_pool.h"
#include "world/effects/particle_manager.h"
#include "world/records/achive_unit.h"
#include "world/records/decorate_unit.h"
#include "world/records/nubi_manager.h"
#include "world/records/zovevuva_home.h"
#include "world/rules/currencies.h"
#include "world/rules/experience.h"
#include "world/rules/rewards.h"

namespace zv {
namespace {

constexpr int kPlacedText = 194;
constexpr int kSweptText = 266;
constexpr int kWashedText = 267;
constexpr int kBoxTitle = 429;
constexpr int kMovedInText = 430;

// More voices at once would only be noise.
constexpr int kMaxVoices = 10;

// Gives how many the answer brought back.
int StoreCreatures(const WireObject& answer) {
  const WireArray& creatures = answer.GetArray("back_nubi");
  for (const WireObject& creature : creatures) NubiManager::AddNubi(creature);
  return static_cast<int>(creatures.size());
}

void CheerCreatures(int particle_id) {
  int slot = 0;
  for (ZovevuvaInst* creature : UI_Main::Inst()._zovevuvas()) {
    // Empty slots are counted too, so gaps among the first ten mean fewer than ten voices.
    const bool has_voice = slot++ < kMaxVoices;
    if (creature->IsEmpty()) continue;
    // Sets the creature up again from the unit it already shows. Both callers store the answer's
    // creatures before they come here.
    creature->Init(creature->pUnit);
    if (has_voice) ZovevuvaInst::PlayFeedSound();
    creature->ShowLove();
    ParticleManager::Inst().LoadParticle(particle_id, creature->WorldPosition());
  }
}

void FeedAll(const WireObject& answer) {
  AchiveUnit& counters = GameMain::achiveUnit();
  // The counters go up before the check of the goals, so that it can take this feeding into
  // account.
  counters.feed_count += StoreCreatures(answer);
  ++counters.feed_all_count;
  UI_Achive::CheckAchives(Measure::kFeeds);
  // LoadParticle gives nothing for kNone, so a feeding shows only the love and plays the voices.
  CheerCreatures(ParticleId::kNone);
  TakeExperience(answer);
}

void WashAll(const WireObject& answer) {
  StoreCreatures(answer);
  CheerCreatures(ParticleId::kWash);
  TakeExperience(answer);
  UI_Common::Inst().ShowSideHint(Text(kWashedText));
}

void SweepUp(const WireObject& answer) {
  const int swept = answer.GetInt("corp_amount");
  const int left = answer.GetInt("poo_normal");
  TakeCurrencies(answer, {Coin::kPoo});
  // The server's remaining count is taken as it is, with no subtraction here. CleanPooDemo below
  // only hides droppings: it neither changes this record nor adds to the harvest that DropPool
  // sends.
  GameMain::home().poo_normal = left;
  UI_Main::Inst().droppool->CleanPooDemo(swept);
  UI_Common::Inst().ShowSideHint(Text(kSweptText));
}

void PlaceDecoration(const WireObject& answer) {
  const auto decoration = GameMain::Inst().AddDecorate(answer.GetObject("du"));
  UI_Main::Inst()._decoratePool->AddDecorates(decoration);
  SoundManager::Inst().PlaySound("s_put");
  UI_Common::Inst().ShowFloatHint(Text(kPlacedText) + " " + decoration->GetName());
  ++GameMain::achiveUnit().decorate_count;
  UI_Achive::CheckAchives(Measure::kDecorationsPlaced);
  TakeExperience(answer);
  decoration->AutoAddToSubHome(GameMain::GetMainBoxId());
}

void OpenBox(const WireObject& answer) {
  const Reward reward =
      Reward::FromOffer(DataTableManager::GetMarketData(answer.GetInt("result_id")));
  GrantReward(reward, answer, RewardFrom::kBoxItem);
  GetItemHint& popup = *UI_Common::Inst().getItemHint;
  // An item gets the box title, and a creature gets the title and a message too. Any other reward
  // leaves the popup as it was.
  if (reward.IsItem() || reward.IsCreature()) popup.SetTitle(kBoxTitle);
  if (reward.IsCreature()) popup.ShowMsg(Text(kMovedInText));
  TakeCurrencies(answer);
}

}  // namespace

void ApplyItemEffect(const ItemData& item, const WireObject& answer) {
  switch (item.Kind) {
    case ItemKind::kFood:
      return FeedAll(answer);
    case ItemKind::kCleaner:
      return SweepUp(answer);
    case ItemKind::kWash:
      return WashAll(answer);
    case ItemKind::kDecoration:
      return PlaceDecoration(answer);
    case ItemKind::kBox:
      return OpenBox(answer);
    default:
      // Other kinds change nothing and raise no error.
      return;
  }
}

}  // namespace zv
