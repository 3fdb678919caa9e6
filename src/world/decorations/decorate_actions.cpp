#include "world/decorations/decorate_actions.h"

#include <fmt/core.h>

#include "data/rows/item_data.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"

namespace zv {
namespace {

void PlayNextTune() {
  PlayerSaveData& save = GameMain::saveData();
  save.bgm_id = (save.bgm_id + 1) % PlayerSaveData::kBgmCount;
  SoundManager::Inst().PlaySound("close");
  UI_Common::Inst().ShowTopHint(
      fmt::format("[D4FF2F]Music {}/{}", save.bgm_id + 1, PlayerSaveData::kBgmCount));
  SoundManager::Inst().PlayBGM(save.GetBgm());
}

}  // namespace

void RunDecorationAction(int action) {
  switch (action) {
    case DecorationAction::kJukebox:
      return PlayNextTune();
    default:
      return;
  }
}

}  // namespace zv
