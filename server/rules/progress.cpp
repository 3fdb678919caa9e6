/*
 * Derives what a level gives from the row of the effect table for that level, and adds the bonuses
 * of the account's furniture and items. The limits are worked out afresh on each call, so nothing
 * needs updating when a level or a decoration changes. GainExperience alone writes, and only to
 * the player's exp and lv.
 */
#include "server/rules/progress.h"

#include <algorithm>

#include "server/rules/belongings.h"

namespace zv::server {
namespace {

// The client shows the same limits, so these must agree with it.
constexpr int kLowestLevelCap = 99;
constexpr int kMaxToiletBonus = 1000;
constexpr int kMaxSpaceBonus = 100;

// The first row stands in for a level that the table lacks.
EffectData LevelRow(const Tables& tables, int level) {
  const std::vector<EffectData> rows = tables.EffectGroup(EffectGroup::kLevels);
  const auto row = std::ranges::find(rows, level, &EffectData::ParmA);
  // With no rows at all, at(0) throws out_of_range.
  return row != rows.end() ? *row : rows.at(0);
}

int FurnitureBonus(const Tables& tables, const Account& account, int use) {
  int bonus = 0;
  for (const Decoration& decoration : account.decorations) {
    const ItemData& item = tables.Item(decoration.item_id);
    // Lv tells what a piece of furniture is for and Price how much it adds, so two matching pieces
    // of Price 50 give 100.
    if (item.Lv == use) bonus += item.Price;
  }
  return bonus;
}

}  // namespace

void GainExperience(const Tables& tables, Player& player, int EffectData::*deed, int times) {
  // The table can raise the cap above 99 but not lower it.
  const int cap = std::max(kLowestLevelCap, tables.Effect(EffectId::kPictureChange).ParmB);
  player.exp += tables.Effect(EffectId::kExperience).*deed * times;
  // One gain may cross several levels, and the surplus carries over: with steps of 100 and 150,
  // 270 points at level 1 end at level 3 with 20. At the cap, exp just keeps growing.
  while (player.lv < cap) {
    const int needed = LevelRow(tables, player.lv).ParmB;
    if (player.exp < needed) break;
    player.exp -= needed;
    ++player.lv;
  }
}

int DroppingLimit(const Tables& tables, const Account& account) {
  const int bonus = FurnitureBonus(tables, account, DecorationUse::kToilet);
  return LevelRow(tables, account.player.lv).ParmC + std::min(bonus, kMaxToiletBonus);
}

int CreatureCapacity(const Tables& tables, const Account& account) {
  // Unlike the toilet bonus, this one has no ceiling.
  const int bonus = FurnitureBonus(tables, account, DecorationUse::kBed);
  return LevelRow(tables, account.player.lv).ParmD + bonus;
}

int FreeDecorationSpace(const Tables& tables, const Account& account) {
  const int bonus = std::min(AmountOf(account, ItemId::kSpaceBonus), kMaxSpaceBonus);
  int space = LevelRow(tables, account.player.lv).ParmE + bonus;
  for (const Decoration& decoration : account.decorations) {
    // Each piece takes up its Dur, so the result turns negative when more is placed than fits.
    space -= tables.Item(decoration.item_id).Dur;
  }
  return space;
}

int Measured(const Account& account, int measure) {
  const Achievements& counters = account.achievements;
  switch (measure) {
    case Measure::kCreatures:
      return counters.total_nubi;
    case Measure::kPoo:
      return counters.total_poo;
    case Measure::kGold:
      return counters.total_gold;
    case Measure::kCrystal:
      return counters.total_crystal;
    case Measure::kFeeds:
      return counters.feed_count;
    case Measure::kDecorationsPlaced:
      return counters.decorate_count;
    case Measure::kDecorationsDeleted:
      return counters.decorate_delete;
    case Measure::kLevel:
      return account.player.lv;
    default:
      return 0;
  }
}

}  // namespace zv::server
