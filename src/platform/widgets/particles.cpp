/*
 * Runs a burst or an endless stream of sprites. OnEnable fills the list, Update ages the
 * particles, and Draw works out each place, turn and fade from the age alone, so no motion is
 * summed up from frame to frame. A burst switches itself off at its end.
 */
#include "platform/widgets/particles.h"

#include <algorithm>
#include <numbers>

#include "platform/base/random.h"
#include "platform/engine.h"
#include "platform/render/assets.h"
#include "platform/render/canvas.h"
#include "platform/templates/schema.h"

namespace zv {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Apart from the game's own, so that an effect never changes what a seed draws.
struct EffectRandom : Random {
  EffectRandom() : Random(1) {}
};

Vec2 Heading(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

}  // namespace

ZV_COMPONENT(Particles) {
  schema.SetForm(ComponentType::Form::Element);
  schema.Property<SpriteName>("sprite", [](Particles& self, const SpriteName& sprite) {
    self.frame_ = Engine::GetAssets().FindSprite(sprite.name);
  });
  ZV_PROPERTIES(count, loop, area, life, speed, direction, gravity, particleSize, spin, endScale,
                sway, colors, finished);
}

void Particles::Draw(Canvas& canvas, const Transform& to_pixels, float alpha) {
  if (!frame_) return;
  for (const Particle& p : particles_) {
    const float t = p.age / p.life;
    // The dead of a burst stay in the list until the last one is gone.
    if (t >= 1) continue;
    // The size shifts the phase of the sway, so that particles of different sizes don't swing
    // together.
    const Vec2 position = p.start + p.velocity * p.age + gravity * (p.age * p.age / 2) +
                          Vec2{sway * std::sin(2 * p.age + p.size), 0};
    // The sprite's x axis, turned and scaled; its y axis is the same at a right angle. With
    // endScale 0.5 the scale is 0.75 at half life.
    const Vec2 axis = Heading(p.angle + p.spin * p.age) * (1 + (endScale - 1) * t);
    // Fades out over the last third of life: 0.3 is left at t = 0.9. A loop also fades in over the
    // first sixth.
    const float fade = std::min({1.f, loop ? 6 * t : 1.f, 3 * (1 - t)});
    canvas.AddSprite(*frame_, to_pixels * Transform{axis, {-axis.y, axis.x}, position},
                     Rect::Around({}, frame_->size * (p.size / frame_->size.x)),
                     p.color.WithAlpha(p.color.a * alpha * fade));
  }
}

void Particles::OnEnable() {
  particles_.clear();
  for (int i = 0; i < count; ++i) {
    Particle& particle = particles_.emplace_back(Spawn());
    // Spreads the ages so that a loop starts in full flow: with a count of 4 they begin at 0, 1/4,
    // 1/2 and 3/4 of their lives.
    if (loop) particle.age = particle.life * i / count;
  }
  SetEnabled(true);
}

void Particles::Update() {
  bool any_alive = false;
  for (Particle& particle : particles_) {
    particle.age += Engine::DeltaTime();
    if (loop && particle.age >= particle.life) particle = Spawn();
    any_alive |= particle.age < particle.life;
  }
  if (any_alive) return;
  // Off before the signal, so that a handler can start it again.
  SetEnabled(false);
  finished.Emit(GetNode());
}

Particles::Particle Particles::Spawn() const {
  Random& random = Engine::Local<EffectRandom>();
  const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
  const Vec2 heading = Heading(draw(direction));
  // The area lies about the node's origin: a width of 200 gives x from -100 to 100.
  return {.start = area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})},
          .velocity = heading * draw(speed),
          .age = 0,
          .life = draw(life),
          .size = draw(particleSize),
          .angle = spin == Vec2{} ? 0 : draw({0, 360}),
          .spin = draw(spin),
          .color = colors.empty() ? kWhite : random.Pick(colors)};
}

}  // namespace zv
