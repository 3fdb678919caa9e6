#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/mixer.h"
#include "platform/base/log.h"

namespace zv {
namespace {

// Opening the card and reading files can take many frames, so the mixer has a thread of its own.
class SystemAudio : public AudioDevice {
 public:
  void PlayEffect(const AudioClip& clip, float volume) override {
    Post([file = clip.file, volume](Mixer& mixer) { mixer.PlayEffect(file, volume); }, kSounds);
  }
  void PlayMusic(const AudioClip& clip) override {
    Post([file = clip.file](Mixer& mixer) { mixer.PlayMusic(file); }, kSounds);
  }
  void StopMusic() override { Post(&Mixer::StopMusic); }
  void SetMusicVolume(float volume) override {
    Post([volume](Mixer& mixer) { mixer.SetMusicVolume(volume); });
  }
  void PauseMusic(bool paused) override {
    Post([paused](Mixer& mixer) { mixer.PauseMusic(paused); });
  }

 private:
  using Command = std::function<void(Mixer&)>;
  struct Posted {
    Command command;
    bool sounds = false;
  };
  static constexpr bool kSounds = true;

  void Post(Command command, bool sounds = false) {
    // Not started sooner, because SDL cannot set up sound while it sets up the window.
    if (!thread_.joinable())
      thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    std::vector<std::string> problems;
    {
      const std::lock_guard lock(mutex_);
      commands_.push_back({std::move(command), sounds});
      problems.swap(problems_);
    }
    wake_.notify_one();
    for (const std::string& problem : problems) Log::Warning("{}", problem);
  }

  // The card and its library are opened for the first sound, and what was set before waits for
  // that: loading a library makes every thread that is started meanwhile wait, and the title
  // starts one for the web before its music.
  void Run(const std::stop_token& stop) {
    std::optional<Mixer> mixer;
    bool opened = false;
    std::vector<Command> waiting;
    while (!stop.stop_requested()) {
      for (Posted& posted : WaitForCommands(stop)) {
        if (!opened && !posted.sounds) {
          waiting.push_back(std::move(posted.command));
          continue;
        }
        if (!std::exchange(opened, true)) {
          Try([&] { mixer.emplace(); });
          for (const Command& command : std::exchange(waiting, {})) Apply(mixer, command);
        }
        Apply(mixer, posted.command);
      }
    }
  }

  void Apply(std::optional<Mixer>& mixer, const Command& command) {
    if (mixer) Try([&] { command(*mixer); });
  }

  std::vector<Posted> WaitForCommands(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, stop, [this] { return !commands_.empty(); });
    return std::exchange(commands_, {});
  }

  void Try(const std::function<void()>& action) {
    try {
      action();
    } catch (const std::runtime_error& error) {
      const std::lock_guard lock(mutex_);
      problems_.emplace_back(error.what());
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<Posted> commands_;
  std::vector<std::string> problems_;  // The log belongs to the main thread, so they wait for it.
  std::jthread thread_;                // Last, so that it ends before the rest.
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSystemAudio() {
  return std::make_unique<SystemAudio>();
}

}  // namespace zv
