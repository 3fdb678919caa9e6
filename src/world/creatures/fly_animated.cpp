/*
 * Steps a sprite through a list of frame names and starts over at the end. The list comes from the
 * template or from SetAniName, which needs the sprite that Awake finds.
 */
#include "world/creatures/fly_animated.h"

#include <sstream>

#include "data/asset_manager.h"
#include "platform/render/atlas.h"
#include "platform/templates/schema.h"
#include "platform/widgets/sprite.h"

namespace zv {
namespace {

constexpr float kIdleSpeed = 3;

}  // namespace

ZV_COMPONENT(FlyAnimated) {
  schema.Property("speed", &FlyAnimated::Speed);
  schema.Property<std::string>("frames", [](FlyAnimated& self, const std::string& names) {
    // Names are split at white space, so "a1 a2" adds two frames.
    std::istringstream words(names);
    for (std::string name; words >> name;) self.Sheets.push_back(name);
  });
}

void FlyAnimated::SetAniName(const std::string& name) {
  const Atlas* atlas = Sprite->GetAtlas() ? Sprite->GetAtlas() : AssetManager::Inst()._itemAtlas;
  Sheets = atlas->SpriteNames();
  // Keeps names that contain the part anywhere: for "bee", "bee_idle_1" stays and "bee_fly_1"
  // goes.
  std::erase_if(Sheets, [part = name + "_idle"](const std::string& sprite) {
    return sprite.find(part) == std::string::npos;
  });
  Speed = kIdleSpeed;
  ShowFrame(0);
}

void FlyAnimated::Awake() {
  Sprite = GetNode().Get<zv::Sprite>();
}

void FlyAnimated::Update() {
  Timer += Engine::DeltaTime() * Speed;
  if (Timer <= 1) return;
  // The excess is dropped, so a long delay advances by one frame only.
  Timer = 0;
  ShowFrame(CurIndex + 1);
}

void FlyAnimated::ShowFrame(int index) {
  // Also keeps the remainder below from dividing by zero.
  if (Sheets.empty()) return;
  CurIndex = index % MaxIndex();
  Sprite->SetSprite(Sheets[CurIndex]);
}

}  // namespace zv
