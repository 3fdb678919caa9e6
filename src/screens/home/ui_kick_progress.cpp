/*
 * Shows progress as a slider and a count, both set by one call.
 */
#include "screens/home/ui_kick_progress.h"

#include <fmt/core.h>

#include "frame/format.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"

namespace zv {

ZV_COMPONENT(UI_KickProgress) {
  schema.Extends<UIScreen>();
  ZV_LINKS(_slider, _label);
}

// With 3 of 4, the label reads "3/4" and the slider gets 3 times Ratio(1, 4).
void UI_KickProgress::SetValue(int cur, int total) {
  _slider->SetValue(static_cast<float>(cur) * Ratio(1, static_cast<float>(total)));
  _label->SetText(fmt::format("{}/{}", cur, total));
}

}  // namespace zv
