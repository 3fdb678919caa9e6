#pragma once

#include "platform/scene/component.h"
#include "screens/social/slot_machine/symbols.h"

namespace zv {

class Sprite;
class Tween;

// One position of a reel.
class LabarStruct : public Component {
 public:
  void Show(const MarketData& symbol);

 private:
  friend Reflect<LabarStruct>;

  Sprite* _nubi = nullptr;
  Sprite* _item = nullptr;
};

// One reel. It only seems to turn: its strip slides by one position while the symbols are drawn
// anew.
class LaBarItem : public Component {
 public:
  static constexpr int kPayLine = 1;  // The position that counts.

  void Init(Symbols pool);
  void RanItems();
  void StartRan();
  void Stop();
  void SetItem(int i, const MarketData& data) { _pics.at(i)->Show(data); }
  void SetLight(bool value) { _light->SetActive(value); }

 private:
  friend Reflect<LaBarItem>;

  void Update() override;

  std::vector<LabarStruct*> _pics;
  Node* _light = nullptr;
  Tween* _roll = nullptr;
  Tween* _land = nullptr;

  Symbols demoGroup;
  bool isPlaying = false;
  float t = 0;  // Seconds since the last reshuffle.
  float delay = 0.1f;
};

}  // namespace zv
