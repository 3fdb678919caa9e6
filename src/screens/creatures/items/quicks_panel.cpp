/*
 * Shows the items whose ids are pinned in GameMain's _quicks and edits that list. AddQuickItem and
 * ClickPanel change the list first and then call PutItems, which redraws the entries, so the bar
 * keeps no second copy of what is pinned. Each entry carries its item id as its name, which is how
 * a tap finds what to unpin.
 */
#include "screens/creatures/items/quicks_panel.h"

#include <cmath>

#include "frame/common_function.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "world/records/item_unit.h"

namespace zv {
namespace {

constexpr int kCannotPinText = 386;
constexpr float kReach = 0.1f;
constexpr float kHoverScale = 1.02f;

}  // namespace

ZV_COMPONENT(QuicksPanel) {
  ZV_LINKS(_messsage, _grid, _items, _backScale);
  ZV_HANDLERS(ClickPanel);
}

void QuicksPanel::Init() {
  _messsage->SetString(kHowToPinText);
}

void QuicksPanel::PutItems() {
  const ItemList stacks = GameMain::Inst().GetQuickItems();
  CommonFunction::FillRows(_items, _grid, stacks,
                           [](Node& entry, const auto& stack) { SetItem(*stack, entry); });
  _messsage->SetActive(stacks.empty());
  _grid->Reposition();
}

void QuicksPanel::SetItem(const ItemUnit& stack, Node& entry) {
  // A pinned item that has run out keeps its pin but is hidden, and the message in PutItems stays
  // off as long as GetQuickItems returns its stack.
  entry.SetActive(!stack.IsUsedUp());
  entry.SetName(std::to_string(stack.data_id));
  entry.At<Sprite>("Pic").SetSprite(stack.GetData().Art2D);
  entry.At<Label>("am").SetText("x" + std::to_string(stack.amount));
}

void QuicksPanel::AddQuickItem(const ItemUnit& stack) {
  if (stack.GetData().Page != ItemPage::kBag) {
    return UI_Common::Inst().ShowCommonHint(kCannotPinText);
  }
  IdList& pinned = GameMain::Inst()._quicks;
  // Pinning an item twice changes nothing, so the bar gets one entry for each item.
  if (pinned.Contains(stack.data_id)) return;
  pinned.push_back(stack.data_id);
  PutItems();
  SoundManager::Inst().PlaySound("s_put");
  GameMain::Inst().Save();
}

bool QuicksPanel::IsInRange(float y) const {
  // With the bar at 0.5, heights between 0.4 and 0.6 are over it.
  return std::abs(y - backscale_y()) < kReach;
}

void QuicksPanel::CheckBackScale(float y) {
  _backScale->SetScale(IsInRange(y) ? kHoverScale : 1);
}

void QuicksPanel::ClickPanel() {
  Node* entry = FirstHit(_items, Axis::X, kReach);
  if (!entry) return;
  TransformUtil::PlayerTweenScale(entry);
  GameMain::Inst()._quicks.Remove(std::stoi(entry->Name()));
  PutItems();
  SoundManager::Inst().PlaySound("S_002");
}

}  // namespace zv
