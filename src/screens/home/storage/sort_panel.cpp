/*
 * Changes a sort rule and direction in place through the pointers given to Wake, then tells the
 * owner through on_changed_, so Wake must come before Show or a click. The owner reads the same
 * fields when it sorts again.
 */
#include "screens/home/storage/sort_panel.h"

#include "frame/game_main.h"
#include "frame/sound_manager.h"
#include "platform/base/parse.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"

namespace zv {
namespace {

constexpr float kKnobTravel = 30;

// A button named 1 gives rule 1; a name that is no number gives rule 0.
int RuleOf(const Node& button) {
  return ParseNumber<int>(button.Name()).value_or(0);
}

}  // namespace

ZV_COMPONENT(SortPanel) {
  ZV_LINKS(_sortTitle, _sortDirText, _sortBt, _sortDirBt);
  ZV_HANDLERS(ClickSortBt, ClickSortDirBt, CloseSortPanel);
}

// Only the addresses are kept, so both ints must outlive the panel's use.
void SortPanel::Wake(int& rule, int& direction, std::function<void()> on_changed) {
  rule_ = &rule;
  direction_ = &direction;
  on_changed_ = std::move(on_changed);
}

void SortPanel::Show() {
  SetActive(true);
  SetSortBt();
  SetSortDirBt();
}

void SortPanel::ClickSortBt(Node& button) {
  *rule_ = RuleOf(button);
  SetSortBt();
  GameMain::Inst().Save();
  SoundManager::Inst().PlaySound("poo01");
  on_changed_();
}

// The direction reaches storage with the next save.
void SortPanel::ClickSortDirBt() {
  *direction_ = *direction_ == 0 ? 1 : 0;
  SetSortDirBt();
  SoundManager::Inst().PlaySound("close");
  on_changed_();
}

void SortPanel::SetSortBt() {
  for (Node* button : _sortBt) button->At("Pic").SetActive(RuleOf(*button) == *rule_);
}

void SortPanel::SetSortDirBt() {
  _sortDirBt->SetLocalPosition({*direction_ == 0 ? -kKnobTravel : kKnobTravel, 0});
}

}  // namespace zv
