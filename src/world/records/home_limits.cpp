/*
 * Works out the home limits afresh at each call, as a base from the player's level row plus a
 * bonus from placed decorations or bag items.
 */
#include "world/records/home_limits.h"

#include <algorithm>

#include "data/rows/ids.h"
#include "frame/game_main.h"
#include "world/records/decorate_unit.h"
#include "world/records/player.h"

namespace zv {
namespace {

constexpr int kMaxToiletBonus = 1000;
constexpr int kMaxSpaceBonus = 100;

int BonusOfPlaced(int use) {
  int bonus = 0;
  for (const auto& decoration : GameMain::Inst()._decorates) {
    const ItemData& item = decoration->GetData();
    // A decoration's Lv is matched as its use and its Price is what it adds: two beds with a Price
    // of 5 give 10.
    if (item.Lv == use) bonus += item.Price;
  }
  return bonus;
}

}  // namespace

HomeLimit CreatureCapacity() {
  return {GameMain::player().GetLevelData().ParmD, BonusOfPlaced(DecorationUse::kBed)};
}

HomeLimit DroppingLimit() {
  // Toilets worth 1200 together still add only 1000.
  return {GameMain::player().GetLevelData().ParmC,
          std::min(BonusOfPlaced(DecorationUse::kToilet), kMaxToiletBonus)};
}

HomeLimit DecorationSpace() {
  return {GameMain::player().GetLevelData().ParmE,
          std::clamp(GameMain::Inst().FindItemAmountByID(ItemId::kSpaceBonus), 0, kMaxSpaceBonus)};
}

}  // namespace zv
