#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace zv {

class Label;
struct NubiUnit;
class Slider;
class Sprite;
class WireObject;

// How full and how clean the selected creature is.
class NubiStatus : public Component {
 public:
  // Shows what is known at once, and asks the server for the present values.
  void Show(std::shared_ptr<NubiUnit> unit);
  void RefreshCurrent();
  void Close() { SetActive(false); }

 private:
  friend Reflect<NubiStatus>;

  void OnGetNubiBack(const WireObject& answer);
  void WriteValues();

  Label* _name = nullptr;
  Sprite* _pic = nullptr;
  Slider* _feed_bar = nullptr;
  Slider* _clean_bar = nullptr;
  Label* _feed_value = nullptr;
  Label* _clean_value = nullptr;
  std::shared_ptr<NubiUnit> cacheNubi;
};

}  // namespace zv
