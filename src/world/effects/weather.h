#pragma once

#include "platform/scene/drawable.h"
#include "platform/scene/service.h"

namespace zv {

// Marks the particles that GameMain keeps as the background effect. They outlive the screens, so
// they cannot be a child of a room, and are not drawn where they are kept.
class Weather : public Service<Weather> {};

// Draws the weather at its own place in a screen: in front of the room and behind the buttons.
class WeatherView : public Drawable {
 public:
  void Draw(Canvas& canvas, const Transform& to_pixels, float alpha) override;
};

}  // namespace zv
