/*
 * Turns the saved music number into a sound key and steps through the drag modes.
 */
#include "frame/player_save_data.h"

#include <fmt/core.h>

namespace zv {

std::string PlayerSaveData::GetBgm() const {
  // 0 gives bgm_01 and 17 gives bgm_18; a number out of range falls back to bgm_01.
  return fmt::format("bgm_{:02}", bgm_id >= 0 && bgm_id < kBgmCount ? bgm_id + 1 : 1);
}

int PlayerSaveData::ChangeSlideMode() {
  slide_mode = slide_mode >= SlideMode::kNeither ? SlideMode::kBoth : slide_mode + 1;
  return slide_mode;
}

}  // namespace zv
