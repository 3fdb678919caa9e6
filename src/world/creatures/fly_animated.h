#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zv {

class Sprite;

// Loops the frames of the flies on the sprite of its own node.
class FlyAnimated : public Component {
 public:
  // Takes the idle frames of `name` from the sprite's atlas, or else from that of the items.
  void SetAniName(const std::string& name);

 private:
  friend Reflect<FlyAnimated>;

  void Awake() override;
  void Update() override;
  int MaxIndex() const { return static_cast<int>(Sheets.size()); }
  void ShowFrame(int index);

  zv::Sprite* Sprite = nullptr;
  std::vector<std::string> Sheets;
  float Speed = 1;  // Frames a second.
  float Timer = 0;
  int CurIndex = 0;
};

}  // namespace zv
