#pragma once

#include <array>
#include <string>

#include "tools/pack/bitmap.h"
#include "tools/pack/source.h"

namespace zv::pack {

// The largest texture that every graphics card takes.
inline constexpr int kMaxTextureSide = 4096;

struct Sprite {
  std::string name;
  Place place;
  Bitmap bitmap;
  // In local units, which need not be the bitmap's pixels.
  float width = 0;
  float height = 0;
  // Nine-slice borders in local units: left, top, right, bottom.
  std::array<float, 4> slice{};
};

}  // namespace zv::pack
