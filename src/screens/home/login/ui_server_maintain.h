#pragma once

#include <string_view>

#include "frame/ui_singleton.h"

namespace zv {

class Label;

// Covers the game while the server is closed. The only way on is to quit.
class UI_ServerMaintain : public UISingleton<UI_ServerMaintain> {
 public:
  using UISingleton::Show;
  void Show(std::string_view text);

 private:
  friend Reflect<UI_ServerMaintain>;

  void Update() override;
  void ClickBack(Node& button);
  void CloseGame();

  Label* _msg = nullptr;
  float t = 0;  // Seconds since the last sound.
};

}  // namespace zv
