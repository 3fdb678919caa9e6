/*
 * Shows short-lived floating pictures from a set of reused items. FloatPic takes an item and hands
 * it the content; the item restarts its tweens and hides itself after one second.
 */
#include "frame/overlay/float_pic.h"

#include "frame/common_function.h"
#include "frame/game_main.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"

namespace zv {
namespace {

constexpr float kLifeSeconds = 1;

}  // namespace

ZV_COMPONENT(FloatPicItem) {
  ZV_LINKS(_pic, _text, _ta, _tp);
}

ZV_COMPONENT(FloatPic) {
  ZV_LINKS(_items);
}

void FloatPicItem::Show(std::string_view text, std::string_view sprite, Vec2 position) {
  SetActive(true);
  GetNode().SetWorldPosition(position);
  _pic->SetSprite(sprite);
  _text->SetText(text);
  _ta->Restart();
  _tp->Restart();
  // Items are reused; an old time above one second would close this one at its next Update.
  t = 0;
}

void FloatPicItem::Update() {
  t += GameMain::CacheDeltaTime();
  if (t > kLifeSeconds) CloseSelf();
}

void FloatPic::Show(std::string_view text, std::string_view sprite, Vec2 position) {
  CommonFunction::TakeHidden(_items, this).Show(text, sprite, position);
}

}  // namespace zv
