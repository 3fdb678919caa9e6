/*
 * Holds a colour as four floats and multiplies tints channel by channel, without clamping the
 * result.
 */
#pragma once

#include <cstdint>

namespace zv {

// Straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Reads 0xRRGGBB and ignores higher bits: 0xff8000 gives r 1, g about 0.502 and b 0.
  static constexpr Color FromRgb(std::uint32_t rgb) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, 1};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace zv
