/*
 * Ties a screen's C++ type to the name under which GameMain loads, finds and destroys it. That
 * name comes from the component registration, so looking up a class without ZV_COMPONENT throws.
 */
#include "frame/ui_singleton.h"

#include "frame/game_main.h"
#include "platform/templates/schema.h"

namespace zv {

ZV_COMPONENT(UIScreen) {
  ZV_HANDLERS(Show, Close, DestroySelf, DisableSelf);
}

void UIScreen::DestroySelf() {
  // The name may belong to a newer screen by now.
  if (!IsDestroyed()) GameMain::Inst().DestroyUI(MemberName());
}

// Asks GameMain by name, and does not consult the handle that FindInst reads.
bool UIScreen::Exists(const std::type_info& type) {
  return GameMain::Inst().CheckIsUIActive(NameOf(type));
}

const std::string& UIScreen::NameOf(const std::type_info& type) {
  const ComponentType* component = ComponentType::Of(type);
  if (!component) throw std::logic_error(std::string("no ZV_COMPONENT for ") + type.name());
  return component->name;
}

Node& UIScreen::Load(const std::type_info& type) {
  return GameMain::Inst().LoadUIScreen(NameOf(type));
}

}  // namespace zv
