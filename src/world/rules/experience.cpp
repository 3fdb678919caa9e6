/*
 * Copies experience and level from an answer into the player, then has the home screen redraw what
 * depends on them.
 */
#include "world/rules/experience.h"

#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "platform/wire/wire_object.h"
#include "screens/home/main/nubi_status.h"
#include "screens/home/main/player_status.h"
#include "screens/home/main/ui_main.h"
#include "world/records/player.h"

namespace zv {
namespace {

constexpr int kLevelUpText = 172;

}  // namespace

void TakeExperience(const WireObject& answer) {
  const int exp = answer.GetInt("exp");
  const int level = answer.GetInt("lv");

  Player& player = GameMain::player();
  player.exp = exp;
  // The comparison needs the old level, so lv is overwritten only inside this branch.
  if (level != player.lv) {
    SoundManager::Inst().PlaySound("s_clear");
    UI_Common::Inst().ShowCommonHint(kLevelUpText);
    player.lv = level;
  }
  // Comes after both fields are set, because the bar is to show the new values.
  if (const UI_Main* home = UI_Main::FindInst()) {
    home->playerStatus->UpdateExpBar();
    home->nubiStatus->RefreshCurrent();
  }
}

}  // namespace zv
