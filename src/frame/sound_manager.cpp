/*
 * Plays sounds by key: a clip comes out of one shared pool and goes to one of two players, which
 * Wake creates on and under this component's node. Apart from LoadSound, the methods use those
 * players unchecked, so Wake must run first. The volume setters change the save record and the
 * live player together.
 */
#include "frame/sound_manager.h"

#include "frame/common_function.h"
#include "frame/game_main.h"
#include "platform/audio/players.h"
#include "platform/templates/schema.h"

namespace zv {

ZV_COMPONENT(SoundManager) {}

void SoundManager::Wake() {
  // Set on entry and never cleared, so a second call cannot add a second pair of players.
  if (std::exchange(isWaking, true)) return;
  syncSound = &GetNode().Add<EffectPlayer>();
  Bgm = &GetNode().AddChild("MainBGM").Add<MusicSource>();
  syncSound->volume = GameMain::saveData().Sound_Volume;
  Bgm->SetVolume(GameMain::saveData().BGM_Volume);
}

const AudioClip* SoundManager::LoadSound(const std::string& key) {
  const auto [entry, is_new] = audioPool.try_emplace(key);
  // Whatever the load gives is kept, even none, so a missing clip is looked for only once.
  if (is_new) entry->second = CommonFunction::LoadAudioClip(key);
  return entry->second.get();
}

void SoundManager::PlaySound(const std::string& key) {
  syncSound->Play(LoadSound(key));
}

void SoundManager::PlayBGM(const std::string& key) {
  Bgm->Play(LoadSound(key));
}

void SoundManager::SetPause(bool paused) {
  Bgm->SetPaused(paused);
}

void SoundManager::SetBgmVolume(float volume) {
  GameMain::saveData().BGM_Volume = volume;
  Bgm->SetVolume(volume);
}

void SoundManager::SetSoundVolume(float volume) {
  GameMain::saveData().Sound_Volume = volume;
  syncSound->volume = volume;
}

}  // namespace zv
