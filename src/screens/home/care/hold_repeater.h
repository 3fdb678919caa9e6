#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace zv {

class Sprite;

// A cell that repeats its action while it is held, once its ring has filled. Its template binds
// press="PressItem" and release="ReleaseItem".
class HoldRepeater : public Component {
 public:
  using OnExcuteItem = std::function<void(Node& cell)>;

  void PressItem();
  void ReleaseItem();

  bool EnablePress = true;
  OnExcuteItem onExcuteItem;

 private:
  friend Reflect<HoldRepeater>;

  void Update() override;
  void OnDisable() override { ReleaseItem(); }

  Sprite* _press_circle = nullptr;
  bool IsPress = false;
  float PressTimer = 0;
  float Call_Delay_timer = 0;  // Since the last repeat, also of an earlier hold.
};

}  // namespace zv
