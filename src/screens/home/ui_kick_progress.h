#pragma once

#include "frame/ui_singleton.h"

namespace zv {

class Label;
class Slider;

// How far an administrator's kick of all players has come.
class UI_KickProgress : public UISingleton<UI_KickProgress> {
 public:
  void Close() override { DestroySelf(); }
  void SetValue(int cur, int total);

 private:
  friend Reflect<UI_KickProgress>;

  Slider* _slider = nullptr;
  Label* _label = nullptr;
};

}  // namespace zv
