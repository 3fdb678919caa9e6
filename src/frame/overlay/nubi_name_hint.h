#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace zv {

class Label;
class Sprite;
class Tween;

// The name tag that follows a creature for a few seconds.
class NubiNameHint : public Component {
 public:
  void Show(std::string_view text, Node& target);
  void Hide() { SetActive(false); }

 private:
  friend Reflect<NubiNameHint>;

  void Update() override;

  Node* _item = nullptr;
  Label* _title = nullptr;
  Sprite* _taPic = nullptr;
  Tween* _ta = nullptr;     // Fades it out.
  Tween* _taTop = nullptr;  // Fades it in.
  Handle<Node> _target;
  float t = 0;
};

}  // namespace zv
