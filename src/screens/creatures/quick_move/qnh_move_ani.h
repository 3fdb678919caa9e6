#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace zv {

class Label;
class Tween;
class TweenScale;

// Covers the quick move while its creatures hop over, one after another.
class QNHMoveAni : public Component {
 public:
  void Wake() { FullClose(); }
  void Show();
  // Shrinks away.
  void Close();
  void FullClose() { SetActive(false); }

  void PlayANubi(std::string_view sprite);
  void SetCounter(int remaining);

 private:
  friend Reflect<QNHMoveAni>;

  void ScalePanel(float from, float to);
  void DisableItem(Node& icon) { icon.SetActive(false); }

  Node* _pool = nullptr;
  std::vector<Node*> _items;
  TweenScale* _ts = nullptr;
  Label* _counter = nullptr;
  Tween* _counter_ts = nullptr;
};

}  // namespace zv
