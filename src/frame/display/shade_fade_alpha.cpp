/*
 * Lowers a sprite's alpha to 0 over time, leaving the rest of its colour as Start found it.
 */
#include "frame/display/shade_fade_alpha.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/templates/schema.h"
#include "platform/widgets/sprite.h"

namespace zv {

ZV_COMPONENT(ShadeFadeAlpha) {
  ZV_PROPERTIES(Speed, ColorPropetyName);
}

void ShadeFadeAlpha::Start() {
  render = GetNode().Get<Sprite>();
  if (!render) return;
  c = render->GetColor();
  value = c.a;
  // Stays false without a sprite, which keeps Update from using a null one.
  IsPlay = true;
}

void ShadeFadeAlpha::Update() {
  if (!IsPlay) return;
  value = std::max(0.f, value - Engine::DeltaTime() * Speed);
  render->SetColor(c.WithAlpha(value));
}

}  // namespace zv
