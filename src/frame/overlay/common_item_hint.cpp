/*
 * Fills the item popup with a name, picture, description and owned amount, then shows it.
 */
#include "frame/overlay/common_item_hint.h"

#include "frame/format.h"
#include "frame/game_main.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "world/records/item_unit.h"

namespace zv {
namespace {

constexpr int kOwnedText = 262;

}  // namespace

ZV_COMPONENT(CommonItemHint) {
  ZV_LINKS(_name, _dis, _cur, _pic);
  ZV_HANDLERS(Close);
}

void CommonItemHint::Show(const ItemUnit& stack) {
  Show(stack.GetData());
}

void CommonItemHint::Show(const ItemData& item, Color tint) {
  // The test is for exact black; another dark tint still shows the name. The description is shown
  // in both cases.
  _name->SetText(tint == kBlack ? "? ? ?" : item.GetName());
  _pic->SetSprite(item.Art2D);
  _pic->SetColor(tint);
  _dis->SetText(item.GetDiscript());
  _cur->SetText(Text(kOwnedText, {{"%a", GameMain::Inst().FindItemAmountByID(item.ID)}}));
  SetActive(true);
}

}  // namespace zv
