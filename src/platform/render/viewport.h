#pragma once

#include <algorithm>

#include "platform/base/geometry.h"

namespace zv {

// Where the design space lies in the output: centred, as large as fits.
class Viewport {
 public:
  explicit Viewport(Vec2 output_size = kDesignSize)
      : output_size_(output_size),
        scale_(std::min(output_size.x / kDesignSize.x, output_size.y / kDesignSize.y)) {}

  Vec2 OutputSize() const { return output_size_; }
  float PixelsPerUnit() const { return scale_; }
  Transform ToPixels() const { return {{scale_, 0}, {0, -scale_}, output_size_ / 2.f}; }
  Vec2 ToDesignSpace(Vec2 pixel) const { return ToPixels().Unapply(pixel); }
  Rect PixelArea() const { return Rect::Around(output_size_ / 2.f, kDesignSize * scale_); }

 private:
  Vec2 output_size_;
  float scale_;
};

}  // namespace zv
