#include "frame/settings.h"
#include "platform/templates/schema.h"

namespace zv {

// Shows its node, which holds the overlays, only when the settings ask for them.
class DeveloperOverlays : public Component {
  void Awake() override { SetActive(Settings::Get().developer_overlays); }
};

ZV_COMPONENT(DeveloperOverlays) {}

}  // namespace zv
