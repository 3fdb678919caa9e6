/*
 * Describes one sub-home: its fields come from the server, while its pictures, shown name, sort
 * number and creature count are looked up again at each call. The pictures go by data_id, the kind
 * of room, but the sort number and the count go by id, the home itself.
 */
#include "world/records/sub_home_unit.h"

#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "platform/wire/wire_object.h"
#include "world/records/heads.h"
#include "world/records/nubi_manager.h"
#include "world/records/player.h"

namespace zv {
namespace {

constexpr int kDefaultNameText = 315;
constexpr int kMainHomeText = 20096;

}  // namespace

SubHomeUnit::SubHomeUnit(const WireObject& data)
    : id(data.GetInt("id")),
      data_id(data.GetInt("data_id")),
      head_id(data.GetInt("head_id")),
      home_name(data.GetText("home_name")) {}

// It has no row of its own, and the empty row gives it the pictures of number 0.
SubHomeUnit SubHomeUnit::MainHome() {
  SubHomeUnit home;
  // Copied at the time of the call, so a unit that is kept does not follow a later change of the
  // player's head.
  home.head_id = GameMain::player().head_id;
  home.home_name = Text(kMainHomeText);
  return home;
}

std::string SubHomeUnit::BackgroundSprite(const EffectData& room) {
  return "bg" + std::to_string(room.ParmA);
}

std::string SubHomeUnit::TexturePath(const EffectData& room) {
  return "Texture/" + BackgroundSprite(room);
}

const EffectData& SubHomeUnit::GetData() const {
  return DataTableManager::GetEffDataData(data_id);
}

std::string SubHomeUnit::ShownName(const std::string& home_name) {
  // Only the exact text "0" stands for an unnamed home; an empty name is returned as it is.
  return home_name == kNoName ? Text(kDefaultNameText) : home_name;
}

std::string SubHomeUnit::GetHeadSprite() const {
  return HeadSprite(head_id);
}

int SubHomeUnit::GetSortNumber() const {
  return GameMain::Inst().SubHomeSortValue(id);
}

int SubHomeUnit::CreatureCount() const {
  return static_cast<int>(NubiManager::GetZoveVuvaByBox(id).size());
}

std::string SubHomeUnit::CreatureCountText() const {
  return std::to_string(CreatureCount()) + "/" + std::to_string(kMaxCreatures);
}

}  // namespace zv
