/*
 * Passes pointer events on as signals that templates bind handlers to, and dims the node's sprite
 * during a press if asked to.
 */
#include "platform/widgets/touchable.h"

#include "platform/templates/schema.h"
#include "platform/widgets/sprite.h"

namespace zv {

ZV_COMPONENT(Touchable) {
  ZV_PROPERTIES(click, press, release, hover, unhover, blocks, dims);
}

std::vector<std::string> Touchable::HandlerNames() const {
  std::vector<std::string> names;
  for (const Signal* signal : {&click, &press, &release, &hover, &unhover}) {
    // A handler bound to two signals is listed twice.
    for (const Signal::Binding& binding : signal->bindings) names.push_back(binding.handler);
  }
  return names;
}

void Touchable::OnPress(Vec2) {
  Dim(true);
  press.Emit(GetNode());
}

void Touchable::OnRelease() {
  // Before the signal, so that handlers find the sprite bright again.
  Dim(false);
  release.Emit(GetNode());
}

void Touchable::Dim(bool dimmed) {
  if (Sprite* sprite = dims ? GetNode().Get<Sprite>() : nullptr) sprite->SetDimmed(dimmed);
}

}  // namespace zv
