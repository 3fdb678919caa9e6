/*
 * Plays effects and music through SDL_mixer, whose functions are looked up at run time. The
 * constructor loads the library, quietens ALSA, starts SDL's audio and opens the card, in that
 * order, and throws when the library or the card is not to be had. Effects are read once and kept
 * by path, while music has room for one track. Both are freed by the same library, so they must go
 * before the card is closed.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include "platform/system/shared_library.h"

namespace zv {
namespace {

// With what it needs, a sixth of the program's libraries, which the sound thread loads.
struct MixerLibrary {
  // Stays first, because members are initialised in order and the functions below are taken from
  // it.
  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  ZV_LIBRARY_FUNCTION(library, Mix_OpenAudio);
  ZV_LIBRARY_FUNCTION(library, Mix_AllocateChannels);
  ZV_LIBRARY_FUNCTION(library, Mix_CloseAudio);
  ZV_LIBRARY_FUNCTION(library, Mix_Quit);
  ZV_LIBRARY_FUNCTION(library, Mix_LoadWAV_RW);
  ZV_LIBRARY_FUNCTION(library, Mix_FreeChunk);
  ZV_LIBRARY_FUNCTION(library, Mix_GroupAvailable);
  ZV_LIBRARY_FUNCTION(library, Mix_GroupOldest);
  ZV_LIBRARY_FUNCTION(library, Mix_Volume);
  ZV_LIBRARY_FUNCTION(library, Mix_PlayChannelTimed);
  ZV_LIBRARY_FUNCTION(library, Mix_LoadMUS);
  ZV_LIBRARY_FUNCTION(library, Mix_FreeMusic);
  ZV_LIBRARY_FUNCTION(library, Mix_PlayMusic);
  ZV_LIBRARY_FUNCTION(library, Mix_VolumeMusic);
  ZV_LIBRARY_FUNCTION(library, Mix_PauseMusic);
  ZV_LIBRARY_FUNCTION(library, Mix_ResumeMusic);
};

// Throws std::runtime_error when the library cannot be loaded.
const MixerLibrary& Mix() {
  std::string why;
  const MixerLibrary* mix = LoadOnce<MixerLibrary>(why);
  if (!mix) throw std::runtime_error(why);
  return *mix;
}

// Free points to a member of MixerLibrary, which holds the library's function. Mix() does not
// throw here, since an object to free can only have come from a library that was loaded.
template <auto Free>
struct FreedBy {
  void operator()(auto* object) const { (Mix().*Free)(object); }
};

using Chunk = std::unique_ptr<Mix_Chunk, FreedBy<&MixerLibrary::Mix_FreeChunk>>;
using Music = std::unique_ptr<Mix_Music, FreedBy<&MixerLibrary::Mix_FreeMusic>>;

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 16;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
constexpr int kNoTimeLimit = -1;
// Copies of one effect that start this close together would only add up until they distort.
constexpr Uint64 kUnisonMs = 8;

// Maps 0.5 to 64 and anything from 1 up to 128. The lower clamp matters too: SDL_mixer takes a
// negative volume as a question and changes nothing.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Must be called straight after the failure, because SDL_GetError gives the latest message.
std::runtime_error CannotPlay(const std::filesystem::path& file) {
  return std::runtime_error(fmt::format("Cannot play {}: {}", file.string(), SDL_GetError()));
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints a screenful of its own when there is no card. The library stays loaded, or it would
// forget the handler.
void QuietenAlsa() {
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  void* alsa = SDL_LoadObject("libasound.so.2");
  // Without ALSA on the machine both pointers stay null and nothing is changed.
  if (void* set_handler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<SetHandler>(set_handler)(IgnoreAlsaError);
  }
}

}  // namespace

struct Mixer::Sounds {
  // None for a file that could not be read, so that it is tried and reported once.
  std::map<std::filesystem::path, Chunk> effects;
  Music music;
  // Only compared, to recognise a repeat. Entries are never removed from effects, so an address is
  // not reused for another file.
  const Mix_Chunk* last_effect = nullptr;
  Uint64 last_start_ms = 0;
};

Mixer::Mixer() : sounds_(std::make_unique<Sounds>()) {
  try {
    // Loading here lets a missing library be reported with the prefix below, and before SDL's
    // audio is started.
    Mix();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Running without sound: {}", error.what()));
  }
  QuietenAlsa();
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!started ||
      Mix().Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
    // The message is copied first, because quitting the subsystem may replace SDL's error.
    const std::string message = fmt::format("Running without sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error(message);
  }
  Mix().Mix_AllocateChannels(kEffectChannels);
}

Mixer::~Mixer() {
  // Members would otherwise be destroyed after this body, when the chunks and the music could no
  // longer be freed through an open mixer.
  sounds_.reset();
  Mix().Mix_CloseAudio();
  Mix().Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayEffect(const std::filesystem::path& file, float volume) {
  // The entry exists before the file is read. When reading fails the exception leaves it empty,
  // and later calls find it, skip the loading and return silently further down.
  const auto [entry, is_new] = sounds_->effects.try_emplace(file);
  auto& effect = entry->second;
  if (is_new) {
    // The final 1 makes SDL_mixer close the file handle, whether or not loading succeeds.
    effect.reset(Mix().Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1));
    if (!effect) throw CannotPlay(file);
  }
  const Uint64 now = SDL_GetTicks64();
  // After a start at 100 ms, a copy at 105 is dropped and one at 108 plays. A dropped copy does
  // not move the start time, and only the latest effect is compared, so A, B, A in quick
  // succession plays all three.
  if (effect.get() == sounds_->last_effect && now - sounds_->last_start_ms < kUnisonMs) return;
  sounds_->last_effect = effect.get();
  sounds_->last_start_ms = now;

  int channel = Mix().Mix_GroupAvailable(kAllChannels);
  // With all 16 channels busy, the effect that has played longest gives up its channel.
  if (channel < 0) channel = Mix().Mix_GroupOldest(kAllChannels);
  if (!effect || channel < 0) return;
  // A channel keeps the volume of its previous effect, so it is set anew before each start.
  Mix().Mix_Volume(channel, MixerVolume(volume));
  Mix().Mix_PlayChannelTimed(channel, effect.get(), 0, kNoTimeLimit);
}

void Mixer::PlayMusic(const std::filesystem::path& file) {
  StopMusic();
  sounds_->music.reset(Mix().Mix_LoadMUS(file.c_str()));
  if (!sounds_->music || Mix().Mix_PlayMusic(sounds_->music.get(), kForever) != 0) {
    throw CannotPlay(file);
  }
}

void Mixer::StopMusic() {
  // Freeing the track is what stops it: SDL_mixer halts music that is freed while it plays.
  sounds_->music.reset();
}

void Mixer::SetMusicVolume(float volume) {
  Mix().Mix_VolumeMusic(MixerVolume(volume));
}

void Mixer::PauseMusic(bool paused) {
  if (paused) {
    Mix().Mix_PauseMusic();
  } else {
    Mix().Mix_ResumeMusic();
  }
}

}  // namespace zv
