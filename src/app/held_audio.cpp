/*
 * Turns each audio call into a command and passes it to Do, which runs it on the device or, while
 * there is none, queues it.
 */
#include "app/held_audio.h"

#include <utility>

namespace zv {

void HeldAudio::PlayEffect(const AudioClip& clip, float volume) {
  // Captures a copy of the clip, as the caller's reference may be gone when the command runs.
  Do([clip, volume](AudioDevice& device) { device.PlayEffect(clip, volume); });
}

void HeldAudio::PlayMusic(const AudioClip& clip) {
  Do([clip](AudioDevice& device) { device.PlayMusic(clip); });
}

void HeldAudio::StopMusic() {
  Do([](AudioDevice& device) { device.StopMusic(); });
}

void HeldAudio::SetMusicVolume(float volume) {
  Do([volume](AudioDevice& device) { device.SetMusicVolume(volume); });
}

void HeldAudio::PauseMusic(bool paused) {
  Do([paused](AudioDevice& device) { device.PauseMusic(paused); });
}

void HeldAudio::Release(std::unique_ptr<AudioDevice> device) {
  device_ = std::move(device);
  // Runs in the order of the calls, so a volume set after a track started is also replayed after
  // it.
  for (const Command& command : std::exchange(held_, {})) command(*device_);
}

void HeldAudio::Do(Command command) {
  if (device_) return command(*device_);
  held_.push_back(std::move(command));
}

}  // namespace zv
