/*
 * Shows a message that the caller passes in, answers taps with a sound and lets the player quit
 * the game.
 */
#include "screens/home/login/ui_server_maintain.h"

#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"

namespace zv {
namespace {

constexpr float kSecondsBetweenSounds = 3;

}  // namespace

ZV_COMPONENT(UI_ServerMaintain) {
  ZV_LINKS(_msg);
  ZV_HANDLERS(ClickBack, CloseGame);
}

void UI_ServerMaintain::Show(std::string_view text) {
  _msg->SetText(text);
  Show();
}

void UI_ServerMaintain::Update() {
  t += Engine::DeltaTime();
}

void UI_ServerMaintain::ClickBack(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  // Update adds up the seconds since the last sound in t. A tap at exactly 3 is still ignored, and
  // ignored taps do not restart the count.
  if (t <= kSecondsBetweenSounds) return;
  SoundManager::Inst().PlaySound("nubi_01");
  t = 0;
}

void UI_ServerMaintain::CloseGame() {
  Log::Info("Click Close");
  Engine::Quit();
}

}  // namespace zv
