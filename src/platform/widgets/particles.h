#pragma once

#include "platform/base/color.h"
#include "platform/scene/drawable.h"
#include "platform/scene/signal.h"

namespace zv {

struct SpriteFrame;

// Small sprites that fly, fall and fade. It starts anew whenever its node is shown. A burst emits
// "finished" when the last one is gone; with loop="true" each is born again as it dies.
class Particles : public Drawable {
 public:
  void Draw(Canvas& canvas, const Transform& to_pixels, float alpha) override;

 private:
  friend Reflect<Particles>;

  struct Particle {
    Vec2 start;
    Vec2 velocity;
    float age;
    float life;
    float size;
    float angle;
    float spin;
    Color color;
  };

  void OnEnable() override;
  void Update() override;
  Particle Spawn() const;

  // Each Vec2 but `area` and `gravity` is a range to draw from.
  int count = 12;
  bool loop = false;
  Vec2 area{};  // Where they are born.
  Vec2 life{0.5f, 0.8f};
  Vec2 speed{150, 350};
  Vec2 direction{0, 360};  // In degrees, anticlockwise from the right.
  Vec2 gravity{};
  Vec2 particleSize{24, 44};
  Vec2 spin{};
  float endScale = 1;
  float sway = 0;  // How far they drift from side to side.
  std::vector<Color> colors;
  Signal finished;

  const SpriteFrame* frame_ = nullptr;
  std::vector<Particle> particles_;
};

}  // namespace zv
