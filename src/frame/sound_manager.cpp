#include "frame/sound_manager.h"

#include "frame/common_function.h"
#include "frame/game_main.h"
#include "platform/audio/audio_device.h"
#include "platform/templates/schema.h"

namespace zv {

ZV_COMPONENT(SoundManager) {}

void SoundManager::Wake() {
  if (std::exchange(isWaking, true)) return;
  SetBgmVolume(GameMain::saveData().BGM_Volume);
}

const AudioClip* SoundManager::LoadSound(const std::string& key) {
  const auto [entry, is_new] = audioPool.try_emplace(key);
  if (is_new) entry->second = CommonFunction::LoadAudioClip(key);
  return entry->second.get();
}

void SoundManager::PlaySound(const std::string& key) {
  const AudioClip* clip = LoadSound(key);
  if (clip) Engine::GetAudio().PlayEffect(*clip, GameMain::saveData().Sound_Volume);
}

void SoundManager::PlayBGM(const std::string& key) {
  Engine::GetAudio().StopMusic();
  if (const AudioClip* clip = LoadSound(key)) Engine::GetAudio().PlayMusic(*clip);
}

void SoundManager::SetPause(bool paused) {
  Engine::GetAudio().PauseMusic(paused);
}

void SoundManager::SetBgmVolume(float volume) {
  GameMain::saveData().BGM_Volume = volume;
  Engine::GetAudio().SetMusicVolume(volume);
}

void SoundManager::SetSoundVolume(float volume) {
  GameMain::saveData().Sound_Volume = volume;
}

}  // namespace zv
