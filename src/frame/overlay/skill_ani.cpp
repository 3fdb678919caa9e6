#include "frame/overlay/skill_ani.h"

#include "frame/sound_manager.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace zv {

ZV_COMPONENT(SkillAni) {
  ZV_LINKS(_text, _pic);
  ZV_HANDLERS(OnAniPlayOver);
}

void SkillAni::Show(std::string_view sprite, std::string_view text, OnAniFinished on_finished) {
  // An item that is cut short has been paid for all the same.
  if (IsActive()) OnAniPlayOver();
  onAniFinished = std::move(on_finished);
  _pic->SetSprite(sprite);
  _text->SetText(text);
  SetActive(true);
  SoundManager::Inst().PlaySound("skill");
}

void SkillAni::OnAniPlayOver() {
  SetActive(false);
  onAniFinished.Run();
}

}  // namespace zv
