#pragma once

#include "platform/scene/component.h"

namespace zv {

class WireObject;

// Asks the server for new droppings while the home is shown.
class DroppingPoll : public Component {
 public:
  static constexpr float kUsualSeconds = 30;
  static constexpr float kScaredSeconds = 1.5f;  // While a creature from a box is scared.

  void Poll();

  float check_poo_timeout = kUsualSeconds;

 private:
  void Update() override;
  void OnCheckPoosBack(const WireObject& answer);

  float check_poo_timer = 0;
};

}  // namespace zv
