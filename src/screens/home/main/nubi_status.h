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
  // Asks the server for the present values, and appears with its answer.
  void Show(std::shared_ptr<NubiUnit> unit);
  void RefreshCurrent();
  void Close();
  // From the record alone.
  void Redraw() {
    if (IsActive()) WriteValues();
  }

 private:
  friend Reflect<NubiStatus>;

  void OnGetNubiBack(const std::shared_ptr<NubiUnit>& unit, const WireObject& answer);
  void WriteValues();

  Label* _name = nullptr;
  Sprite* _pic = nullptr;
  Slider* _feed_bar = nullptr;
  Slider* _clean_bar = nullptr;
  Label* _feed_value = nullptr;
  Label* _clean_value = nullptr;
  std::shared_ptr<NubiUnit> cacheNubi;  // None once it is closed.
};

}  // namespace zv
