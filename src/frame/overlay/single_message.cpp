/*
 * Stacks short text notices in a grid and reuses their rows. AddPost takes a hidden row and moves
 * it from the pivot into the grid; once the row is done, DisableSelf hides it and RemoveOne moves
 * it back. The grid is laid out again after both moves.
 */
#include "frame/overlay/single_message.h"

#include "frame/common_function.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/tween.h"

namespace zv {
namespace {

constexpr float kShownSeconds = 4;
constexpr float kFadeSeconds = 1;

}  // namespace

ZV_COMPONENT(SingleMessageItem) {
  ZV_LINKS(_text, _ta);
  ZV_HANDLERS(DisableSelf);
}

ZV_COMPONENT(SingleMessage) {
  ZV_LINKS(_refItem, _grid, _pivot);
  ZV_OPTIONAL_LINKS(_items);
}

void SingleMessageItem::Show(std::string_view text, float delay) {
  SetActive(true);
  _text->SetText(text);
  _ta->delay = delay;
  // With the delay of 4 s from AddPost, a notice is gone after about 5 s.
  _ta->duration = kFadeSeconds;
  _ta->Restart();
}

void SingleMessageItem::DisableSelf() {
  // Hidden before it goes back to the pivot, so that a later AddPost can take it again.
  SetActive(false);
  UI_Common::Inst().singleMessage->RemoveOne(*this);
}

void SingleMessage::AddPost(std::string_view text) {
  if (!GameMain::saveData().use_singlemag) {
    Log::Info("Single Msg disabled : False");
    return;
  }
  SingleMessageItem& item = CommonFunction::TakeHidden(_items, *_pivot);
  item.GetNode().SetParent(_grid->GetNode());
  item.Show(text, kShownSeconds);
  ReposionGrid();
}

void SingleMessage::RemoveOne(SingleMessageItem& item) {
  item.GetNode().SetParent(*_pivot);
  ReposionGrid();
}

void SingleMessage::ReposionGrid() {
  _grid->Reposition();
}

}  // namespace zv
