/*
 * Checks that HeldAudio keeps the calls made before it has a device, replays them in order on
 * Release and passes later ones straight on. Recorder acts as the device and writes each call as
 * text into the test's own vector, which stays readable after the recorder is given away.
 */
#include "app/held_audio.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zv {
namespace {

struct Recorder : AudioDevice {
  explicit Recorder(std::vector<std::string>& to) : played(to) {}
  void PlayEffect(const AudioClip& clip, float volume) override {
    played.push_back("effect " + clip.file.string() + " " + std::to_string(volume));
  }
  void PlayMusic(const AudioClip& clip) override {
    played.push_back("music " + clip.file.string());
  }
  void StopMusic() override { played.push_back("stop"); }
  void SetMusicVolume(float volume) override {
    played.push_back("volume " + std::to_string(volume));
  }
  void PauseMusic(bool paused) override { played.push_back(paused ? "pause" : "resume"); }
  std::vector<std::string>& played;
};

TEST(HeldAudio, PlaysWhatCameBeforeItsDeviceInOrderAndTheRestAtOnce) {
  std::vector<std::string> played;
  HeldAudio audio;
  {
    // This clip is gone before Release, so the replay works only if HeldAudio keeps the clip's
    // data itself.
    const AudioClip dropped{"title.wav"};
    audio.SetMusicVolume(0.5f);
    audio.PlayMusic(dropped);
    audio.PauseMusic(true);
  }
  audio.PlayEffect({"tap.wav"}, 1);
  EXPECT_TRUE(played.empty());

  audio.Release(std::make_unique<Recorder>(played));
  EXPECT_EQ(played, (std::vector<std::string>{"volume 0.500000", "music title.wav", "pause",
                                              "effect tap.wav 1.000000"}));
  audio.PauseMusic(false);
  audio.StopMusic();
  EXPECT_EQ(played.back(), "stop");
  // Four replayed calls, then resume and stop.
  EXPECT_EQ(played.size(), 6u);
}

}  // namespace
}  // namespace zv
