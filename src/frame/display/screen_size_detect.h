#pragma once

#include "platform/scene/component.h"

namespace zv {

// Scales its node to the shape of the window. The game's own screens are letterboxed instead.
class ScreenSizeDetect : public Component {
 public:
  // For windows whose width over height is above the threshold.
  struct Fit {
    float threshold = 0;
    float scale = 1;
    float offset = 0;
  };
  using Fits = std::vector<Fit>;

  static Fits SortDictionaryByKey(Fits table);
  static Fits SortDictionaryByKeyDescending(Fits table);

  void AdJust();

 private:
  friend Reflect<ScreenSizeDetect>;

  void Start() override;
  void Update() override;
  Fit FitFor(float ratio) const;

  Fits resolutions;  // The largest threshold first.
  bool AdjustEveryFrame = false;
  float adjust_timer = 0;
};

}  // namespace zv
