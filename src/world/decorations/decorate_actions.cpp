/*
 * Turns a decoration's action number into what the player gets: a screen that opens, or the next
 * background tune. The tune, the running message and the slot machine play their tap sound here,
 * while the other branches just show their screen.
 */
#include "world/decorations/decorate_actions.h"

#include <fmt/core.h>

#include "data/rows/item_data.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "screens/creatures/bag/ui_nubi_pack.h"
#include "screens/home/run_message/ui_set_run_message.h"
#include "screens/social/chat/ui_chat.h"
#include "screens/social/friends/ui_friend.h"
#include "screens/social/lottery/ui_lottery.h"
#include "screens/social/slot_machine/ui_labar.h"

namespace zv {
namespace {

void PlayNextTune() {
  PlayerSaveData& save = GameMain::saveData();
  // Ids count from 0 and wrap, so the last one, kBgmCount - 1, is followed by 0. The hint adds 1,
  // and a step from id 0 to 1 therefore reads as music 2.
  save.bgm_id = (save.bgm_id + 1) % PlayerSaveData::kBgmCount;
  SoundManager::Inst().PlaySound("close");
  UI_Common::Inst().ShowTopHint(
      fmt::format("[D4FF2F]Music {}/{}", save.bgm_id + 1, PlayerSaveData::kBgmCount));
  // The save is edited in place through the reference, so GetBgm already goes by the new id.
  SoundManager::Inst().PlayBGM(save.GetBgm());
}

}  // namespace

void RunDecorationAction(int action) {
  switch (action) {
    case DecorationAction::kCreatureBag:
      return UI_NubiPack::Inst().Show();
    case DecorationAction::kChat:
      return UI_Chat::Inst().Show();
    case DecorationAction::kFriends:
      return UI_Friend::Inst().Show();
    case DecorationAction::kRunningMessage:
      SoundManager::Inst().PlaySound("close");
      return UI_SetRunMessage::Inst().Show();
    case DecorationAction::kJukebox:
      return PlayNextTune();
    case DecorationAction::kSlotMachine:
      SoundManager::Inst().PlaySound("close");
      return UI_LaBar::Inst().Show();
    case DecorationAction::kLottery:
      return UI_Lottery::Inst().Show();
    default:
      return;
  }
}

}  // namespace zv
