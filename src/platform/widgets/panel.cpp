/*
 * Lets templates set a panel's two switches, which live on its node.
 */
#include "platform/widgets/panel.h"

#include "platform/templates/schema.h"

namespace zv {

ZV_COMPONENT(Panel) {
  schema.SetForm(ComponentType::Form::Element);
  schema.Property("clip", &Panel::SetClips);
  schema.Property("batch", &Panel::SetBatches);
}

}  // namespace zv
