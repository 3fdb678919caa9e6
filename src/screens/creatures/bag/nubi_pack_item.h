#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zv {

class Label;
struct NubiUnit;
class Slider;
class Sprite;

// One creature's row in the bag. A filled row is hidden too while it is far out of view.
class NubiPackItem : public Component {
 public:
  static std::string ParseAgeTitle(int days);

  void Init(std::shared_ptr<NubiUnit> unit);
  void SetEmpty();
  void RefreshSelf();
  bool isEmpty() const { return !pUnit; }

  Sprite* _pic = nullptr;
  std::shared_ptr<NubiUnit> pUnit;

 private:
  friend Reflect<NubiPackItem>;

  Label* _name = nullptr;
  Label* _age = nullptr;
  Slider* _feed = nullptr;
  Slider* _clean = nullptr;
  Label* _feedValue = nullptr;
  Label* _cleanValue = nullptr;
  Node* _locker = nullptr;
  std::vector<Node*> _stars;
};

}  // namespace zv
