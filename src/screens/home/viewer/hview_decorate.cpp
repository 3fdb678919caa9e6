/*
 * Registers the viewer's decoration component, which adds nothing to the schema of DecorateView.
 */
#include "screens/home/viewer/hview_decorate.h"

#include "platform/templates/schema.h"

namespace zv {

ZV_COMPONENT(HviewDecorate) {
  schema.Extends<DecorateView>();
}

}  // namespace zv
