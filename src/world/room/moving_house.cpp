/*
 * Finds the home that something moves to and tells the player of a finished move. Both
 * AnnounceMove overloads differ only in their sentence and end in the same hint and sound; neither
 * moves anything itself.
 */
#include "world/room/moving_house.h"

#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "world/records/decorate_unit.h"
#include "world/records/nubi_unit.h"
#include "world/records/sub_home_unit.h"

namespace zv {
namespace {

constexpr int kCreatureMovedText = 322;
constexpr int kDecorationMovedText = 324;
constexpr int kMainHomeText = 328;

void Announce(int text_id, const std::string& name, const std::string& home_name) {
  UI_Common::Inst().ShowSideHint(
      Text(text_id, {{"%a", Verbatim(name)}, {"%b", Verbatim(home_name)}}));
  SoundManager::Inst().PlaySound("s_put");
}

}  // namespace

std::string MainHomeName() {
  return Text(kMainHomeText);
}

SubHomeUnit OwnHome(int id) {
  if (id == kMainHomeId) return SubHomeUnit::MainHome();
  const auto home = GameMain::Inst().GetSubHome(id);
  // The result is a copy, so changing it leaves the registry's home alone. An unknown id gives a
  // default unit whose id is 0 too, so only the name tells it from the main home.
  return home ? *home : SubHomeUnit{};
}

void AnnounceMove(const NubiUnit& creature, const std::string& home_name) {
  Announce(kCreatureMovedText, creature.GetName(), home_name);
}

void AnnounceMove(const DecorateUnit& decoration, const std::string& home_name) {
  Announce(kDecorationMovedText, decoration.GetName(), home_name);
}

}  // namespace zv
