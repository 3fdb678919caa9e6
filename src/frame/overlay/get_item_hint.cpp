/*
 * Presents a reward in one popup that serves both items and creatures. The Show overloads set the
 * parts that differ, then Open resets the shared parts, stores the callback and makes the popup
 * visible. Title, message and close button have to be changed after Show, because Open overwrites
 * them. Both ways of closing end in Dismiss.
 */
#include "frame/overlay/get_item_hint.h"

#include "frame/sound_manager.h"
#include "frame/stars.h"
#include "frame/transform_util.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "world/missions/mission_manager.h"
#include "world/records/item_unit.h"
#include "world/records/nubi_unit.h"

namespace zv {
namespace {

constexpr int kGotCreatureText = 134;
constexpr int kGotItemText = 166;
constexpr int kRainbowRarity = 4;

}  // namespace

ZV_COMPONENT(GetItemHint) {
  ZV_LINKS(_title, _nubi, _item, _itemAm, _name, _grid, _star, _closeBt, _Msg, _normalLight,
           _rainbowLight, _tapHint);
  ZV_HANDLERS(Close, CloseFromCloseBt);
}

void GetItemHint::Show(const ItemUnit& stack, int amount, OnClose on_close) {
  const ItemData& item = stack.GetData();
  // The popup is reused, so a creature left from the previous reward has to be hidden.
  _nubi->SetActive(false);
  _item->SetActive(true);
  _item->SetSprite(item.Art2D);
  _itemAm->SetText("x" + std::to_string(amount));
  _grid->SetActive(false);
  Open(kGotItemText, item.GetName(), false, std::move(on_close));
}

void GetItemHint::Show(const ItemUnit& stack, OnClose on_close) {
  Show(stack, stack.amount, std::move(on_close));
}

void GetItemHint::Show(const NubiUnit& creature, OnClose on_close) {
  const NpcData& species = creature.GetNpcData();
  _item->SetActive(false);
  _nubi->SetActive(true);
  _nubi->SetSprite(species.Art2D);
  ShowStars(species.Rare);
  // Rarity 4 gets the rainbow light, any other the normal one; items pass false.
  Open(kGotCreatureText, species.GetName(), species.Rare == kRainbowRarity, std::move(on_close));
}

void GetItemHint::ShowStars(int count) {
  _grid->SetActive(true);
  // Without the qualifier the name would find the member, which takes one argument and hides the
  // free function.
  zv::ShowStars(_star, count);
}

void GetItemHint::Open(int title_id, std::string_view name, bool rainbow, OnClose on_close) {
  // Hidden first, so that a reward that follows another makes its own entrance.
  SetActive(false);
  SetTitle(title_id);
  _name->SetText(name);
  _normalLight->SetActive(!rainbow);
  _rainbowLight->SetActive(rainbow);
  _Msg->SetActive(false);
  _closeBt->SetActive(false);
  _tapHint->SetActive(true);
  onClose = std::move(on_close);
  SetActive(true);
}

void GetItemHint::SetTitle(int text_id) {
  _title->SetString(text_id);
}

void GetItemHint::ShowMsg(std::string_view text) {
  _Msg->SetActive(true);
  _Msg->SetText(text);
}

void GetItemHint::ShowCloseBt() {
  _closeBt->SetActive(true);
  _tapHint->SetActive(false);
}

void GetItemHint::Close() {
  // The visible close button is itself the lock: while it shows, Close leaves the popup up and
  // makes the button bounce instead.
  if (!_closeBt->IsActive()) {
    Dismiss();
    return;
  }
  Log::Info("The reward waits for its close button");
  TransformUtil::PlayerTweenScale(*_closeBt);
  SoundManager::Inst().PlaySound("s_put");
}

void GetItemHint::CloseFromCloseBt() {
  Dismiss();
  // The close callback has already run when the missions are checked.
  MissionManager::Inst().CheckLocalMissions(MissionId::kDroppings);
}

void GetItemHint::Dismiss() {
  SetActive(false);
  // Run after hiding, so that a callback which shows the next reward does not have it hidden
  // again.
  onClose.Run();
}

}  // namespace zv
