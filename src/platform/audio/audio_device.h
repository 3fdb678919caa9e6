#pragma once

#include <filesystem>
#include <memory>

namespace zv {

struct AudioClip {
  std::filesystem::path file;
};

// Plays one piece of music and many effects at once. Volumes go from 0 to 1.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // None when the file is missing. A clip may be dropped while it plays, and may outlive the
  // device.
  virtual std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);

  virtual void PlayEffect(const AudioClip& clip, float volume) = 0;

  // Replaces the music, ends any pause, and loops.
  virtual void PlayMusic(const AudioClip& clip) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void PauseMusic(bool paused) = 0;
};

class SilentAudio : public AudioDevice {
 public:
  void PlayEffect(const AudioClip&, float) override {}
  void PlayMusic(const AudioClip&) override {}
  void StopMusic() override {}
  void SetMusicVolume(float) override {}
  void PauseMusic(bool) override {}
};

// Plays WAV files on the sound card, or stays silent when there is none. One at a time, and
// not to be called before the window is open.
std::unique_ptr<AudioDevice> MakeSystemAudio();

}  // namespace zv
