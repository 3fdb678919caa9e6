#pragma once

#include "platform/scene/component.h"

namespace zv {

class Canvas;

// A component that shows something. A node has at most one.
class Drawable : public Component {
 public:
  virtual void Draw(Canvas& canvas, const Transform& to_pixels, float alpha) = 0;
};

}  // namespace zv
