/*
 * Shapes mono sound held as floats and encodes it as WAV. A loop is wrapped to its length and an
 * effect trimmed; either is then scaled by SetLoudness and passed to EncodeWav. Scaling comes last
 * before encoding, since wrapping adds samples together and can raise the peak.
 */
#include "tools/pack/samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zv::pack {
namespace {

constexpr float kHighestPeak = 0.89f;  // -1 dB, which leaves room for resampling.
constexpr float kSilence = 0.01f;      // Of the peak.
// 441 samples, or 20 ms.
constexpr std::size_t kFadeOut = kSampleRate / 50;

// Keeps a running sum of squares over the last `window` samples. A sound shorter than the window
// is still divided by the full window and so measures quieter.
float LoudestRms(const Samples& samples, std::size_t window) {
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

template <typename Integer>
void AppendLittleEndian(std::string& bytes, Integer value) {
  for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

float Peak(const Samples& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void WrapIntoLoop(Samples& samples, std::size_t length) {
  // With a length of 4, sample 9 is added to sample 1. Long tails wrap several times.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void TrimSilence(Samples& samples) {
  // Relative to the peak, so quiet recordings are not cut more than loud ones.
  const auto audible = [floor = kSilence * Peak(samples)](float s) { return std::abs(s) > floor; };
  // base() is the position just after the last audible sample.
  samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
  samples.erase(samples.begin(), std::ranges::find_if(samples, audible));

  const std::size_t fade = std::min(kFadeOut, samples.size());
  // Runs backwards from the last sample, which becomes 0.
  for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / fade;
}

void SetLoudness(Samples& samples, std::size_t window, float level) {
  // The smaller gain wins: RMS 0.1 and level 0.16 ask for 1.6, but a peak of 0.8 allows only
  // 1.1125. Silence must be ruled out beforehand, as both divisors would be 0.
  const float gain = std::min(level / LoudestRms(samples, window), kHighestPeak / Peak(samples));
  for (float& sample : samples) sample *= gain;
}

std::string EncodeWav(const Samples& samples) {
  constexpr std::uint16_t kPcm = 1;
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kSampleSize = sizeof(std::int16_t);
  const auto chunk = [](std::string name, const std::string& body) {
    AppendLittleEndian<std::uint32_t>(name, body.size());
    return name + body;
  };

  std::string format;
  AppendLittleEndian(format, kPcm);
  AppendLittleEndian(format, kChannels);
  AppendLittleEndian<std::uint32_t>(format, kSampleRate);
  AppendLittleEndian<std::uint32_t>(format, kSampleRate * kSampleSize);
  AppendLittleEndian(format, kSampleSize);
  AppendLittleEndian<std::uint16_t>(format, 8 * kSampleSize);

  std::string data;
  for (float sample : samples) {
    // Expects samples within -1 and 1, as SetLoudness leaves them.
    AppendLittleEndian<std::int16_t>(data, std::lround(sample * INT16_MAX));
  }
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace zv::pack
