#pragma once

#include <string>
#include <vector>

namespace zv::pack {

inline constexpr int kSampleRate = 22050;

// Mono, full scale at 1.
using Samples = std::vector<float>;

// Cuts to `length` and mixes what rang on after that into the start, so that it repeats unbroken.
void WrapIntoLoop(Samples& samples, std::size_t length);
void TrimSilence(Samples& samples);
// Scales so that the loudest stretch of `window` samples has the RMS `level`, or as near to that
// as it gets without clipping.
void SetLoudness(Samples& samples, std::size_t window, float level);
float Peak(const Samples& samples);

// 16 bits a sample.
std::string EncodeWav(const Samples& samples);

}  // namespace zv::pack
