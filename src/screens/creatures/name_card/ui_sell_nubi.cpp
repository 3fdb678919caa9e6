/*
 * Shows a creature at the counter, fetches its price and, after a confirmation, gives it up. Both
 * buttons end in GiveUp and differ there only in the SellType sent. Nothing is removed until
 * OnSellNubiBack has an accepted answer, which brings the money and takes the creature out of the
 * home and the records. pUnit is held throughout, so the goodbye can still name a creature that is
 * already deleted.
 */
#include "screens/creatures/name_card/ui_sell_nubi.h"

#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/overlay/ui_dialog.h"
#include "frame/stars.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/random.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/creatures/name_card/nubi_name_card.h"
#include "screens/home/main/ui_main.h"
#include "world/records/nubi_manager.h"
#include "world/rules/currencies.h"

namespace zv {
namespace {

constexpr int chick_msg_id[] = {20024, 20025, 20026};
constexpr int kAdoptQuestionText = 20040;
constexpr int kSellQuestionText = 20041;
constexpr int kGoodbyeText = 20042;
constexpr int kFirstAdoptionDialogue = 9;

// The confirm window hands the focus to the home, which the name card still covers.
void KeepHomeCovered() {
  HomeFocus::SetFocus(false);
}

}  // namespace

ZV_COMPONENT(UI_SellNubi) {
  schema.Extends<UIScreen>();
  ZV_LINKS(_title, _name, _age, _birth, _price, _sellBtText, _msg, _chickMsg, _nubi, _starGrid);
  ZV_HANDLERS(ClickSell, ClickAdopt);
}

void UI_SellNubi::Show(std::shared_ptr<NubiUnit> unit) {
  pUnit = std::move(unit);
  _chickMsg->SetString(Engine::GetRandom().Pick(chick_msg_id));
  // The inherited Show without arguments, which opens the screen itself.
  Show();
  _name->SetText(pUnit->GetName());
  _age->SetText(pUnit->DaysText());
  _birth->SetText(pUnit->BirthText());
  _nubi->SetSprite(pUnit->GetNpcData().Art2D);
  ShowStars(_starGrid->Children(), pUnit->GetNpcData().Rare);
  NetworkManager::marketRequest().SendGetNubiSellPrice(pUnit->udid,
                                                       Keep(&UI_SellNubi::OnGetNubiPrice));
}

void UI_SellNubi::OnGetNubiPrice(const WireObject& answer) {
  // Without a price there is nothing to offer, so a refused request closes the page.
  if (!WireObjectUtil::Accept(answer, Indicator::None)) return Close();
  const int sell_price = answer.GetInt("price");
  _price->SetText(std::to_string(sell_price));
}

void UI_SellNubi::ClickSell(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  UI_Common::Inst().ShowConfirmWindow(Text(kSellQuestionText), Weak(&UI_SellNubi::ConfirmSell),
                                      KeepHomeCovered);
}

void UI_SellNubi::ClickAdopt(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  UI_Common::Inst().ShowConfirmWindow(Text(kAdoptQuestionText), Weak(&UI_SellNubi::ConfirmAdopt),
                                      KeepHomeCovered);
}

// The confirm window has just handed the focus to the home, so it is taken away again before the
// request goes out.
void UI_SellNubi::GiveUp(SellType sell_type) {
  KeepHomeCovered();
  UI_Common::Inst().ShowLoading(true);
  NetworkManager::marketRequest().SendSellNubi(pUnit->udid, sell_type,
                                               Keep(&UI_SellNubi::OnSellNubiBack, sell_type));
}

void UI_SellNubi::OnSellNubiBack(SellType sell_type, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer, Indicator::Cover)) return;
  TakeCurrencies(answer, {Coin::kMoney});
  RemoveCreature();

  // A reference into the save data, so the assignment below changes what Save writes.
  int& has_adopted_out = GameMain::saveData().selled_nubi;
  // Only the first adoption gets the clerk's extra dialogue. With the counter at 0 an adoption
  // shows it and sets 1, and the next one goes straight to the goodbye, as a sale does. A page
  // destroyed in the meantime skips the dialogue too.
  if (sell_type == kSell || has_adopted_out != 0 || IsDestroyed()) return CloseAfterDia();
  UI_Dialog::Inst().ShowDialogue(kFirstAdoptionDialogue, Weak(&UI_SellNubi::CloseAfterDia));
  has_adopted_out = 1;
  GameMain::Inst().Save();
}

// The card is closed only if it still shows this creature. Its onCloseEvent therefore runs when
// the creature has already left the home and the records.
void UI_SellNubi::RemoveCreature() {
  UI_Main& home = UI_Main::Inst();
  home.DestroyNubiInst(*pUnit);
  NubiManager::DeleteNubi(*pUnit);
  if (home._nubiNameCard->Shows(*pUnit)) home._nubiNameCard->Close();
  home.ClearSelection();
}

void UI_SellNubi::CloseAfterDia() {
  UI_Common::Inst().ShowSideHint(Text(kGoodbyeText) + " " + Verbatim(pUnit->GetName()));
  Close();
}

}  // namespace zv
