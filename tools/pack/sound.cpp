#include "tools/pack/sound.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "tools/pack/midi.h"
#include "tools/pack/process.h"
#include "tools/pack/samples.h"

namespace zv::pack {
namespace {

// RMS levels. An effect is measured over its loudest moment and stands out from the music.
constexpr float kMusicLevel = 0.08f;
constexpr float kEffectLevel = 0.16f;
constexpr std::size_t kEffectWindow = kSampleRate / 10;
// The synthesiser's output is never exactly zero.
constexpr float kNoiseFloor = 1e-5f;

// What another program writes for us, gone with this object.
struct ScratchFile {
  Path path;
  ~ScratchFile() { std::remove(path.c_str()); }
};

// abc2midi exits with success whatever it found, and a bar of the wrong length is only a warning.
void CompileAbc(const Path& abc, const Path& midi) {
  const ProcessResult result = RunProcess({"abc2midi", abc, "-o", midi});
  for (const std::string& line : Split(result.output, '\n')) {
    Place place{abc};
    int reason = 0;
    std::sscanf(line.c_str(), "%*s in line-char %d-%*d : %n", &place.line, &reason);
    if (reason > 0) throw ContentError(place, line.substr(reason));
  }
  if (!result.succeeded || !exists(midi)) throw ContentError({abc}, "holds no tune");
}

Samples Synthesise(const Path& midi) {
  const ScratchFile raw{Path(midi).replace_extension(".raw")};
  // The empty configuration keeps out the user's own, so that every machine renders alike.
  const ProcessResult result = RunProcess(
      {"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--load-config=/dev/null",
       "--chorus=0", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.level=0.5",
       "--sample-rate=" + std::to_string(kSampleRate), "--audio-file-type=raw",
       "--audio-file-format=float", "--fast-render", raw.path, ZV_SOUND_FONT, midi});
  if (!result.succeeded) throw std::runtime_error("fluidsynth failed: " + result.output);

  const std::string bytes = ReadFile(raw.path);
  float frame[2];
  Samples samples(bytes.size() / sizeof frame);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    std::memcpy(frame, &bytes[i * sizeof frame], sizeof frame);
    samples[i] = frame[0] + frame[1];
  }
  return samples;
}

}  // namespace

void PackSound(const Path& output, const Paths& sources) {
  const Path& abc = sources.at(0);
  create_directories(absolute(output).parent_path());
  const ScratchFile midi{Path(output).replace_extension(".mid")};
  CompileAbc(abc, midi.path);
  Samples samples = Synthesise(midi.path);
  if (Peak(samples) < kNoiseFloor) throw ContentError({abc}, "makes no sound");

  if (abc.stem().string().starts_with("bgm_")) {
    const std::size_t length = std::lround(MidiSeconds(ReadFile(midi.path)) * kSampleRate);
    if (length == 0) throw ContentError({abc}, "is too short to loop");
    WrapIntoLoop(samples, length);
    SetLoudness(samples, length, kMusicLevel);
  } else {
    TrimSilence(samples);
    SetLoudness(samples, kEffectWindow, kEffectLevel);
  }
  WriteFile(output, EncodeWav(samples));
}

}  // namespace zv::pack
