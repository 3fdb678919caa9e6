/*
 * Shows one title and handles a tap on it. CheckEvent either opens the picker's hint or hides the
 * picker and asks whether to wear the title. After that each answer has to bring the picker back
 * or close it properly, as it holds the home's focus.
 */
#include "frame/overlay/title_item.h"

#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "frame/overlay/head_list.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "world/records/player.h"

namespace zv {
namespace {

constexpr int kWearQuestionText = 307;
constexpr int kTitleChangedText = 308;
constexpr Color kUnearnedGrey = Color::FromRgb(0xa6a6a6);

HeadList& Picker() {
  return *UI_Common::Inst().headList;
}

}  // namespace

ZV_COMPONENT(TitleItem) {
  ZV_LINKS(_pic, _text, _sel);
}

void TitleItem::Init(const MarketData& title) {
  marketData = title;
  // CoinType is used as the text id of the title's name here, not as a currency.
  _text->SetString(title.CoinType);
  _pic->SetSprite(title.Art);
  SetActive(true);
  ReCheckSel();
}

void TitleItem::HasItem(bool owned) {
  isHasItem = owned;
  const Color tint = owned ? kWhite : kUnearnedGrey;
  _text->SetColor(tint);
  _pic->SetColor(tint);
}

bool TitleItem::IsWorn() const {
  return marketData.ID == GameMain::player().equip_title;
}

void TitleItem::CheckEvent() {
  // A title that is already worn also opens the hint, since there is nothing left to equip.
  if (!isHasItem || IsWorn()) return Picker().ShowTitleHint(marketData);
  Picker().SetActive(false);
  UI_Common::Inst().ShowConfirmWindow(Text(kWearQuestionText), Weak(&TitleItem::ConfirmEquip),
                                      Weak(&TitleItem::ConfirmWindowNo));
}

void TitleItem::ConfirmWindowNo() {
  Picker().ReOpen();
}

void TitleItem::ConfirmEquip() {
  HomeFocus::SetFocus(false);  // The window has given it to the home, but the picker is not done.
  UI_Common::Inst().ShowLoadingFlower(true);
  // The id travels with the callback, so the answer applies to the title that was asked for even
  // if Init has given this row another one.
  NetworkManager::marketRequest().SendEquipTitle(marketData.ID,
                                                 Keep(&TitleItem::OnEquipBack, marketData.ID));
}

void TitleItem::OnEquipBack(int title_id, const WireObject& answer) {
  // Left hidden, the picker would keep the home's focus with nothing to close.
  if (!WireObjectUtil::Accept(answer)) return Picker().ReOpen();
  GameMain::player().equip_title = title_id;
  // Comes after equip_title is set, because the rows compare their ids with it.
  Picker().RefreshTitleItems();
  UI_Common::Inst().ShowCommonHint(kTitleChangedText);
  SoundManager::Inst().PlaySound("close");
  // The picker is already hidden; Close is needed to give the focus back to the home.
  Picker().Close();
}

}  // namespace zv
