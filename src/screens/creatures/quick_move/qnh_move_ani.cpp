/*
 * Grows a cover over the quick move, sends an icon across it for each creature, counts down and
 * shrinks away. Show comes first, then PlayANubi and SetCounter for each creature, then Close.
 */
#include "screens/creatures/quick_move/qnh_move_ani.h"

#include "frame/common_function.h"
#include "frame/corutine_instance.h"
#include "frame/transform_util.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"

namespace zv {
namespace {

constexpr float kCloseSeconds = 0.6f;

}  // namespace

ZV_COMPONENT(QNHMoveAni) {
  ZV_LINKS(_pool, _items, _ts, _counter, _counter_ts);
  ZV_HANDLERS(DisableItem);
}

void QNHMoveAni::Show() {
  SetActive(true);
  ScalePanel(0, 1);
}

void QNHMoveAni::Close() {
  ScalePanel(1, 0);
  // Hiding at once would cut off the shrinking, so FullClose waits 0.6 seconds.
  CorutineInstance::TimeWaitEvent(Weak(&QNHMoveAni::FullClose), kCloseSeconds);
}

void QNHMoveAni::PlayANubi(std::string_view sprite) {
  Node& icon = CommonFunction::TakeHidden(_items, _pool);
  icon.SetActive(true);
  Node& picture = *icon.Children().front();
  picture.Get<Sprite>()->SetSprite(sprite);
  // An icon is used again and its picture may still lie where the last tween left it.
  TransformUtil::ResetLocalPos(picture);
  TransformUtil::PlayerTweener(picture);
}

void QNHMoveAni::SetCounter(int remaining) {
  _counter->SetText(std::to_string(remaining));
  _counter_ts->Restart();
}

void QNHMoveAni::ScalePanel(float from, float to) {
  _counter->SetText("");
  _ts->from = Vec2{from};
  _ts->to = Vec2{to};
  // Opening goes from 0 to 1 and takes Back, closing from 1 to 0 and takes In.
  _ts->ease = to > from ? Ease::Back : Ease::In;
  _ts->Restart();
}

}  // namespace zv
