#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"

namespace zv {

// Keeps what is played until the window is open, since SDL cannot set up sound while it sets up
// the window, and then plays it, and all that follows, on the device it is given.
class HeldAudio : public AudioDevice {
 public:
  void PlayEffect(const AudioClip& clip, float volume) override;
  void PlayMusic(const AudioClip& clip) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  void PauseMusic(bool paused) override;

  void Release(std::unique_ptr<AudioDevice> device);

 private:
  using Command = std::function<void(AudioDevice&)>;
  void Do(Command command);

  std::unique_ptr<AudioDevice> device_;
  std::vector<Command> held_;
};

}  // namespace zv
