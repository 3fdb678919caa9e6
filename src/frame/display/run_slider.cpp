/*
 * Registers the animation's state as a component and links its two widgets.
 */
#include "frame/display/run_slider.h"

#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"

namespace zv {

ZV_COMPONENT(RunSlider) {
  ZV_LINKS(_slide, _label);
}

}  // namespace zv
