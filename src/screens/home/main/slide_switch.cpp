/*
 * Advances the saved slide mode, hints its name and saves, and activates the one child at the
 * mode's position; hint texts follow on from 341, so mode 2 shows text 343.
 */
#include "screens/home/main/slide_switch.h"

#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"

namespace zv {
namespace {

constexpr int kFirstSlideModeText = 341;

}  // namespace

int AdvanceSlideMode() {
  const int mode = GameMain::saveData().ChangeSlideMode();
  UI_Common::Inst().ShowSideHint(Text(kFirstSlideModeText + mode));
  GameMain::SaveAll();
  return mode;
}

void ShowSlideMode(Node& indicator, int mode) {
  int index = 0;
  for (Node* icon : indicator.Children()) icon->SetActive(index++ == mode);
}

}  // namespace zv
