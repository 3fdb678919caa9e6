/*
 * Lends out bubbles that stay until their holder releases them, or that a timer releases. Whether
 * one is taken is told by IsEmpty and not by its visibility, so a hidden bubble is not handed to
 * someone else.
 */
#include "world/effects/emoji_pool.h"

#include <algorithm>

#include "frame/common_function.h"
#include "frame/corutine_instance.h"
#include "platform/templates/schema.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"

namespace zv {
namespace {

void PlayInsteadOf(TweenScale& played, TweenScale& rested) {
  rested.Stop();
  // A tween stopped halfway would leave its scale on the reused bubble.
  rested.GetNode().SetScale(1);
  played.Restart();
}

}  // namespace

ZV_COMPONENT(EmojiItem) {
  ZV_LINKS(_pic, _tsOut, _tsIn);
}

ZV_COMPONENT(EmojiPool) {
  ZV_LINKS(_items);
}

void EmojiItem::Show(std::string_view key) {
  _pic->SetSprite(key);
  IsEmpty = false;
  SetActive(true);
}

void EmojiItem::Release() {
  SetActive(false);
  // Freed before the callback runs, so a callback that shows a new bubble may get this one.
  IsEmpty = true;
  onAnimFinished.Run();
}

void EmojiPool::Wake() {
  _items.front()->Release();
}

EmojiItem& EmojiPool::Show(std::string_view key, Vec2 position) {
  EmojiItem& bubble = Take(key, position);
  PlayInsteadOf(*bubble._tsOut, *bubble._tsIn);
  return bubble;
}

EmojiItem& EmojiPool::Show(std::string_view key, Vec2 position, float seconds) {
  EmojiItem& bubble = Take(key, position);
  PlayInsteadOf(*bubble._tsIn, *bubble._tsOut);
  CorutineInstance::TimeWaitEvent(bubble.Weak(&EmojiItem::Release), seconds);
  return bubble;
}

void EmojiPool::ClearAll() {
  for (EmojiItem* bubble : _items) bubble->SetActive(false);
}

EmojiItem& EmojiPool::Take(std::string_view key, Vec2 position) {
  // With 3 bubbles and none free, the index is 3 and the pool is asked for 4.
  const auto index = std::ranges::find_if(_items, &EmojiItem::IsEmpty) - _items.begin();
  CommonFunction::CommonInitSize(index + 1, _items, this);
  EmojiItem& bubble = *_items[index];
  bubble.Show(key);
  bubble.GetNode().SetWorldPosition(position);
  return bubble;
}

}  // namespace zv
