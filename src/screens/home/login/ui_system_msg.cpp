/*
 * Shows a pushed text in a singleton window and restarts its scale tween for each message, while
 * an empty text destroys the window.
 */
#include "screens/home/login/ui_system_msg.h"

#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/tween.h"

namespace zv {

ZV_COMPONENT(UI_SystemMsg) {
  ZV_LINKS(_content, _scale);
  ZV_HANDLERS(Close);
}

void UI_SystemMsg::Show(std::string_view text) {
  if (text.empty()) {
    DestroySelf();
    return;
  }
  Show();
  _content->SetText(text);
  _scale->Restart();
}

}  // namespace zv
