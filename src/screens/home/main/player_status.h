#pragma once

#include "platform/scene/component.h"

namespace zv {

class Label;
class Slider;
class Sprite;
class WireObject;

// The player's portrait, name and level at the top of the home.
class PlayerStatus : public Component {
 public:
  static int GetMaxLv();

  void Show();
  void Close() { SetActive(false); }
  void UpdateExpBar();
  void ShowPlayerDetail();
  void OnHeadSelect(int head_id);

 private:
  friend Reflect<PlayerStatus>;

  void ClickHead(Node& button);
  void ShowHeadList();
  void OnChangeHeadBack(const WireObject& answer);

  Sprite* _pic = nullptr;
  Label* _name = nullptr;
  Label* _home_lv = nullptr;
  Label* _exp = nullptr;
  Slider* _expSlider = nullptr;
  Node* _vip = nullptr;
};

}  // namespace zv
