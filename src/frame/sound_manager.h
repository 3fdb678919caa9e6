#pragma once

#include <map>
#include <string>

#include "platform/scene/service.h"

namespace zv {

struct AudioClip;
class EffectPlayer;
class MusicSource;

// Plays effects and one looping tune, by key. A key without a clip plays nothing.
class SoundManager : public Service<SoundManager> {
 public:
  // Applies the saved volumes, so the save must be loaded.
  void Wake();

  // Kept for the whole run; none when it is missing.
  const AudioClip* LoadSound(const std::string& key);
  void PlaySound(const std::string& key);
  void PlayBGM(const std::string& key);
  void SetPause(bool paused);

  // From 0 to 1. They go into the save record; the caller saves.
  void SetBgmVolume(float volume);
  void SetSoundVolume(float volume);

 private:
  EffectPlayer* syncSound = nullptr;  // Both are made by Wake.
  MusicSource* Bgm = nullptr;
  std::map<std::string, std::shared_ptr<const AudioClip>> audioPool;
  bool isWaking = false;
};

}  // namespace zv
