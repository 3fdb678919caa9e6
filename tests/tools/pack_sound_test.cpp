/*
 * Checks the sounds that the packer makes from written tunes, by their length and loudness, and
 * the length that is computed for a MIDI file. Files named bgm_ are tunes that loop and keep their
 * rests; others are effects, cut to their sound. The last test measures the finished music of the
 * game.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>

#include "tools/pack/midi.h"
#include "tools/pack_fixture.h"

namespace zv {
namespace {

using testing::HasSubstr;

constexpr int kRate = 22050;
// Marimba, two seconds a bar.
constexpr char kHeader[] = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 12\n";

std::vector<std::int16_t> SamplesOf(const std::string& wav) {
  // The "data" tag is followed by a size of four bytes, so the samples start 8 bytes after it.
  const std::string data = wav.substr(wav.find("data") + 8);
  std::vector<std::int16_t> samples(data.size() / 2);
  std::memcpy(samples.data(), data.data(), data.size());
  return samples;
}

int Peak(std::span<const std::int16_t> samples) {
  int peak = 0;
  // Widened to int first, since the absolute value of -32768 does not fit in 16 bits.
  for (int sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// A whole note at 120 beats a minute, with this many ticks a quarter.
std::string OneBarMidi(char ticks_per_quarter) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes. The tempo 07 a1 20 is 500000 microseconds a quarter and 83
  // 00 means 384 ticks, so 96 ticks a quarter give 4 quarters, or 2 seconds.
  return "MThd\0\0\0\6\0\0\0\1\0"s + ticks_per_quarter +
         "MTrk\0\0\0\x0c\0\xff\x51\3\x07\xa1\x20\x83\0\xff\x2f\0"s;
}

TEST(MidiSeconds, CountsTheTicksAtTheTempoAndRefusesTooFewAQuarter) {
  EXPECT_DOUBLE_EQ(pack::MidiSeconds(OneBarMidi(96)), 2);
  for (const char too_few : {0, 3}) {
    EXPECT_THROW(pack::MidiSeconds(OneBarMidi(too_few)), std::out_of_range);
  }
}

TEST_F(PackTest, ATuneLastsItsBarsAndItsLastNoteRingsIntoItsStart) {
  ASSERT_EQ(Pack("sound", "a.wav", {{"bgm_a.abc", std::string(kHeader) + "z4 | z3 z/ C/ |]\n"}}),
            "");
  const auto samples = SamplesOf(Read("a.wav"));
  ASSERT_EQ(samples.size(), 4 * kRate);
  // The opening is a rest, so any sound there is the last note ringing on across the loop.
  EXPECT_GT(Peak(std::span(samples).first(100)), Peak(std::span(samples).last(100)) / 2);
  EXPECT_LT(Peak(samples), 30000) << "one note alone cannot be made as loud as a tune";
}

TEST_F(PackTest, AnEffectStartsAtOnceAndEndsWithItsSound) {
  ASSERT_EQ(Pack("sound", "a.wav", {{"a.abc", std::string(kHeader) + "z2 c z | z4 |]\n"}}), "");
  const auto samples = SamplesOf(Read("a.wav"));
  // Written as 4 seconds, but the rests around the note are dropped, leaving less than 1.5.
  EXPECT_LT(samples.size(), 3 * kRate / 2);
  EXPECT_GT(Peak(std::span(samples).first(kRate / 50)), 3000);
}

TEST_F(PackTest, BadTunesAreReportedWithFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"C4 |\nC3 |\nC4 |]\n", "a.abc:9: "},
      {"C2 ? C2 |]\n", "a.abc:8: "},
      {"z4 |]\n", "a.abc:1: makes no sound"},
  };
  for (const auto& [notes, error] : cases) {
    EXPECT_THAT(Pack("sound", "a.wav", {{"a.abc", kHeader + notes}}), HasSubstr(error));
  }
}

TEST_F(PackTest, TheJukeboxsTunesAreEquallyLoud) {
  for (int number = 1; number <= 18; ++number) {
    const std::string key = (number < 10 ? "bgm_0" : "bgm_") + std::to_string(number);
    const auto samples = SamplesOf(Read(ZV_CONTENT_DIR "/Audio/" + key + ".wav"));
    double energy = 0;
    for (int sample : samples) energy += sample * sample;
    // Root mean square against full scale: -22 decibels is about 0.08 of the maximum.
    const double decibels = 20 * std::log10(std::sqrt(energy / samples.size()) / INT16_MAX);
    EXPECT_NEAR(decibels, -22, 1) << key;
  }
}

}  // namespace
}  // namespace zv
