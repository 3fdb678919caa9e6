#pragma once

#include "platform/audio/audio_device.h"
#include "platform/engine.h"
#include "platform/scene/component.h"

namespace zv {

// Plays clips once each. They may overlap.
class EffectPlayer : public Component {
 public:
  void Play(const AudioClip* clip) const {
    if (clip) Engine::GetAudio().PlayEffect(*clip, volume);
  }

  float volume = 1;
};

// Plays one clip in a loop. The device has room for a single source.
class MusicSource : public Component {
 public:
  // None only stops the music.
  void Play(const AudioClip* clip) {
    Engine::GetAudio().StopMusic();
    if (clip) Engine::GetAudio().PlayMusic(*clip);
  }
  void SetPaused(bool paused) { Engine::GetAudio().PauseMusic(paused); }
  void SetVolume(float volume) { Engine::GetAudio().SetMusicVolume(volume); }
};

}  // namespace zv
