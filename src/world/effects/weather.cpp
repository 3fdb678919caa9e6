/*
 * Draws the one weather node at the place of the view, with the node's own transform applied
 * first, and draws nothing while there is no weather.
 */
#include "world/effects/weather.h"

#include "platform/templates/schema.h"
#include "platform/widgets/particles.h"

namespace zv {

ZV_COMPONENT(Weather) {}
ZV_COMPONENT(WeatherView) {}

void WeatherView::Draw(Canvas& canvas, const Transform& to_pixels, float alpha) {
  const Weather* weather = Weather::FindInst();
  if (!weather) return;
  const Node& node = weather->GetNode();
  node.Get<Particles>()->Draw(canvas, to_pixels * node.ToParent(), alpha);
}

}  // namespace zv
