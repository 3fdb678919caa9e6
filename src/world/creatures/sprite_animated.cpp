/*
 * Steps a creature's sprite through the frames of one animation or, when its group has none,
 * slowly stretches and squashes the node's scale. ShowSpecies and Animate take a group and start
 * its idle animation, and from then on Update either turns the frames or breathes. PlayAnim fills
 * Sheets, which the frame step and the choice of a voice both read. Awake has to find the sprite
 * before anything is shown.
 */
#include "world/creatures/sprite_animated.h"

#include <cmath>
#include <numbers>

#include "data/asset_manager.h"
#include "data/rows/dialogue_data.h"
#include "frame/sound_manager.h"
#include "platform/base/random.h"
#include "platform/templates/schema.h"
#include "platform/widgets/sprite.h"

namespace zv {
namespace {

// Sheets store their speed in thousandths, so an L_XOffset of 8000 plays 8 frames a second.
constexpr float kSpeedUnit = 1000;
// As the Breathe piece of the templates does it.
constexpr Vec2 kBreathDepth{0.04f, -0.03f};
constexpr float kBreathSeconds = 1.8f;

}  // namespace

ZV_COMPONENT(SpriteAnimated) {}

void SpriteAnimated::ShowSpecies(const NpcData& species) {
  Sprite->SetSprite(species.Art2D);
  Animate(species.GetAnimationGroup());
  SetEnabled(true);  // To breathe, if it has no frames.
}

void SpriteAnimated::Animate(NpcData::Animations group) {
  Sprite->SetAtlas(AssetManager::Inst().GetNubiAtlas(group.atlas));
  // Back to the scale that it breathed about, unless another has set one since.
  if (GetNode().Scale() == breathed_scale) GetNode().SetScale(still_scale);
  // The move empties the parameter, so its atlas is read before this.
  SetAniGroup(std::move(group));
  PlayAnim(kIdle);
  breath = 0;
  // A group without frames switches the frame step off, which is why ShowSpecies enables it again
  // afterwards.
  SetEnabled(!ani_group.empty());
}

bool SpriteAnimated::React() {
  if (!ani_group.contains(kReaction)) return false;
  PlayAnimOnce(kReaction);
  // PlayAnimOnce has just filled Sheets with the reaction's frames, so the voice comes from one of
  // those.
  SoundManager::Inst().PlaySound(Engine::GetRandom().Pick(Sheets)->PicRight);
  return true;
}

void SpriteAnimated::PlayAnim(int animation) {
  play_once = false;
  Sheets.clear();
  if (const auto frames = ani_group.find(animation); frames != ani_group.end()) {
    Sheets = frames->second;
  }
  if (Sheets.empty()) return;
  // The first frame sets the pace for the whole animation.
  Speed = static_cast<float>(Sheets.front()->L_XOffset) / kSpeedUnit;
  ShowFrame(0);
}

void SpriteAnimated::PlayAnimOnce(int animation) {
  PlayAnim(animation);
  play_once = true;
}

void SpriteAnimated::Awake() {
  Sprite = GetNode().Get<zv::Sprite>();
}

void SpriteAnimated::Update() {
  if (ani_group.empty()) return Breathe();
  Timer += Engine::DeltaTime() * Speed;
  if (Timer <= 1 || Sheets.empty()) return;
  // The surplus time is dropped, so a slow frame moves the animation on by one picture and skips
  // none.
  Timer = 0;
  // With 3 frames, the step after index 2 returns to idle instead of wrapping to 0.
  if (play_once && CurIndex + 1 >= MaxIndex()) return PlayAnim(kIdle);
  ShowFrame((CurIndex + 1) % MaxIndex());
}

void SpriteAnimated::ShowFrame(int index) {
  CurIndex = index;
  Sprite->SetSprite(Sheets[index]->PicLeft);
}

void SpriteAnimated::Breathe() {
  // A scale that Breathe did not set came from elsewhere, and becomes the new one to breathe
  // about.
  if (GetNode().Scale() != breathed_scale) still_scale = GetNode().Scale();
  breath = std::fmod(breath + Engine::DeltaTime(), kBreathSeconds);
  // Runs from 0 up to 1 at 0.9 seconds and back to 0 at 1.8, so the picture is at most 1.04 times
  // as wide and 0.97 times as high.
  const float drawn_in =
      (1 - std::cos(breath / kBreathSeconds * 2 * std::numbers::pi_v<float>)) / 2;
  breathed_scale = still_scale * (Vec2{1, 1} + kBreathDepth * drawn_in);
  GetNode().SetScale(breathed_scale);
}

}  // namespace zv
