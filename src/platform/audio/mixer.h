#pragma once

#include <filesystem>
#include <memory>

namespace zv {

// The open sound card. Its calls may wait for the disk, and throw std::runtime_error when the
// card or a file cannot be opened.
class Mixer {
 public:
  Mixer();
  ~Mixer();

  void PlayEffect(const std::filesystem::path& file, float volume);
  void PlayMusic(const std::filesystem::path& file);
  void StopMusic();
  void SetMusicVolume(float volume);
  void PauseMusic(bool paused);

 private:
  struct Sounds;
  std::unique_ptr<Sounds> sounds_;
};

}  // namespace zv
