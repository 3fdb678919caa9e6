/*
 * Fills the player's record from a server object and derives from it the level's row, a currency's
 * balance and the shown name. The level rows are fetched at first need and kept in the record, so
 * a later change of lv only needs a new search.
 */
#include "world/records/player.h"

#include <algorithm>

#include "data/data_table_manager.h"
#include "data/rows/codes.h"
#include "data/rows/ids.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "platform/wire/wire_object.h"

namespace zv {
namespace {

constexpr int kUnnamedPlayerText = 109;
constexpr int kPlayerNameText = 110;

}  // namespace

Player::Player(const WireObject& data)
    : uid(data.GetInt("uid")),
      pwd(data.GetText("pwd")),
      player_name(data.GetText("player_name")),
      player_tag(data.GetText("player_tag")),
      lv(data.GetInt("lv")),
      money(data.GetInt("money")),
      crystal(data.GetInt("crystal")),
      poo(data.GetInt("poo")),
      bathroom_lv(data.GetInt("bathroom_lv")),
      feed_lv(data.GetInt("feed_lv")),
      head_id(data.GetInt("head_id")),
      ad_flag(data.GetInt("ad_flag")),
      exp(data.GetInt("exp")),
      succed_rate(data.GetInt("succed_rate")),
      equip_title(data.GetInt("equip_title")) {
  GameMain::saveData().home_lv = lv;
}

const EffectData& Player::GetLevelData() const {
  // An empty group is not remembered as an answer: the next call asks the table manager again.
  if (_levelGroup.empty()) _levelGroup = DataTableManager::GetEffectGroup(EffectGroup::kLevels);
  // Static, because the method returns a reference that must outlive the call.
  static const EffectData kNoLevel;
  if (_levelGroup.empty()) return kNoLevel;
  // Matched by ParmA, not by position, so a level above the last row gets the front row and not
  // the highest one.
  const auto row = std::ranges::find(_levelGroup, lv, &EffectData::ParmA);
  return row != _levelGroup.end() ? **row : *_levelGroup.front();
}

int Player::GetCoinByType(int coin_type) const {
  switch (coin_type) {
    case Coin::kPoo:
      return poo;
    case Coin::kMoney:
      return money;
    case Coin::kCrystal:
      return crystal;
    default:
      return 0;
  }
}

std::string Player::GetName() const {
  if (!HasChosenName()) return Text(kUnnamedPlayerText);
  return Text(kPlayerNameText, {{"%a", player_name}});
}

}  // namespace zv
