#pragma once

#include <string_view>
#include <vector>

#include "platform/base/once.h"
#include "platform/scene/component.h"

namespace zv {

class Sprite;
class TweenScale;

// One bubble over a creature.
class EmojiItem : public Component {
 public:
  using OnAnimFinished = Once<>;

  void Show(std::string_view key);
  void AddFinishEvent(OnAnimFinished callback) { onAnimFinished = std::move(callback); }
  void Release();

  bool IsEmpty = true;  // A hidden bubble may still be taken.

 private:
  friend class EmojiPool;
  friend Reflect<EmojiItem>;

  Sprite* _pic = nullptr;
  TweenScale* _tsOut = nullptr;  // Of a bubble that stays.
  TweenScale* _tsIn = nullptr;   // Of a timed one.
  OnAnimFinished onAnimFinished;
};

// The bubbles of one room. Positions are in world units.
class EmojiPool : public Component {
 public:
  void Wake();
  // Stays until it is released.
  EmojiItem& Show(std::string_view key, Vec2 position);
  // Releases itself.
  EmojiItem& Show(std::string_view key, Vec2 position, float seconds);
  // Only hides them: each stays taken until its owner or its timer releases it.
  void ClearAll();

 private:
  friend Reflect<EmojiPool>;

  EmojiItem& Take(std::string_view key, Vec2 position);

  std::vector<EmojiItem*> _items;
};

}  // namespace zv
