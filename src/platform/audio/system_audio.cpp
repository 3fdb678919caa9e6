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
    Post([file = clip.file, volume](Mixer& mixer) { mixer.PlayEffect(file, volume); });
  }
  void PlayMusic(const AudioClip& clip) override {
    Post([file = clip.file](Mixer& mixer) { mixer.PlayMusic(file); });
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

  void Post(Command command) {
    // Not started sooner, because SDL cannot set up sound while it sets up the window.
    if (!thread_.joinable())
      thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    std::vector<std::string> problems;
    {
      const std::lock_guard lock(mutex_);
      commands_.push_back(std::move(command));
      problems.swap(problems_);
    }
    wake_.notify_one();
    for (const std::string& problem : problems) Log::Warning("{}", problem);
  }

  void Run(const std::stop_token& stop) {
    std::optional<Mixer> mixer;
    Try([&] { mixer.emplace(); });
    while (!stop.stop_requested()) {
      for (const Command& command : WaitForCommands(stop)) {
        if (mixer) Try([&] { command(*mixer); });
      }
    }
  }

  std::vector<Command> WaitForCommands(const std::stop_token& stop) {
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
  std::vector<Command> commands_;
  std::vector<std::string> problems_;  // The log belongs to the main thread, so they wait for it.
  std::jthread thread_;                // Last, so that it ends before the rest.
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSystemAudio() {
  return std::make_unique<SystemAudio>();
}

}  // namespace zv
