/*
 * Shows a row as an existing sub-home or as the entry that builds another, and answers its tap.
 * _add also serves as the row's state: Init turns it off, SetAsCreate turns it on, and CheckEvent
 * goes on to the creation screen only while it is on.
 */
#include "screens/home/detail/subhome_item.h"

#include "frame/overlay/ui_dialog.h"
#include "frame/transform_util.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/home/detail/player_detail.h"
#include "screens/home/detail/ui_create_sub_home.h"
#include "screens/home/main/ui_main.h"
#include "world/missions/mission_manager.h"
#include "world/records/sub_home_unit.h"

namespace zv {
namespace {

constexpr int kExplainingDialogue = 23;

}  // namespace

ZV_COMPONENT(SubhomeItem) {
  ZV_LINKS(_background, _pic, _name, _amount, _add);
}

void SubhomeItem::Init(const SubHomeUnit& subHomeUnit) {
  // Rows are used again, so one that was the building entry last time has to be switched back
  // here.
  _add->SetActive(false);
  _background->SetActive(true);
  _background->SetSprite(subHomeUnit.GetBackgroundSprite());
  _pic->SetSprite(subHomeUnit.GetHeadSprite());
  _name->SetText(subHomeUnit.GetName());
  _amount->SetText(subHomeUnit.CreatureCountText());
}

void SubhomeItem::SetAsCreate() {
  _name->SetString(UI_CreateSubHome::kCreateText);
  _add->SetActive(true);
  _background->SetActive(false);
  // TakeHidden hands over a hidden row, so it has to be shown here.
  SetActive(true);
}

void SubhomeItem::CheckEvent() {
  Log::Info("CheckEvent");
  TransformUtil::PlayerTweenScale(this);
  if (!_add->IsActive()) return;

  if (MissionManager::IsDone(MissionId::kFirstSubHome)) return ShowCreateSubHome();
  UI_Dialog::Inst().ShowDialogue(kExplainingDialogue, Weak(&SubhomeItem::ShowCreateSubHome));
  // Marked without waiting for the dialogue's callback, so the next tap goes straight to the
  // creation screen.
  MissionManager::MarkDone(MissionId::kFirstSubHome);
}

void SubhomeItem::ShowCreateSubHome() {
  // In this order, because closing the panel gives the home its focus back.
  UI_Main::Inst().playerDetail->Close();
  UI_CreateSubHome::Inst().Show();
}

}  // namespace zv
