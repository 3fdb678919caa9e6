/*
 * Shows one of three pages at a time under shared currency labels and tabs. The shop and exchange
 * pages open straight away, while the gacha page waits for a server answer that ClickPage requests
 * and ShowGacha receives. All three go through TurnTo, which closes every page and records the new
 * one before that page is filled.
 */
#include "screens/social/store/ui_store.h"

#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/store/exchange_shop_manager.h"
#include "screens/social/store/gacha_manager.h"
#include "screens/social/store/pack_manager.h"
#include "screens/social/store/shop_manager.h"
#include "world/rules/currencies.h"

namespace zv {

ZV_COMPONENT(UI_Store) {
  ZV_LINKS(gachaManager, shopManager, exchangeShopManager, _pages, _dots);
  ZV_LINKS(_poo, _rainbow, _gold, _title, _title_pic);
  ZV_HANDLERS(ClickPage, Close);
}

ZV_COMPONENT(PackManager) {}

void UI_Store::ShowGacha(const WireObject& answer) {
  // ClickPage lights the new tab before the answer comes, so a refusal has to light the tab of the
  // page that is still open.
  if (!WireObjectUtil::Accept(answer)) return SetPageSprite(cur_page);
  // The answer may arrive after the store was closed, and must not open it again.
  if (IsDestroyed()) return;
  TurnTo(kGachaPage);
  gachaManager->Show(answer);
}

void UI_Store::ShowShop() {
  TurnTo(kShopPage);
  shopManager->Show();
}

void UI_Store::ShowExchange() {
  TurnTo(kExchangePage);
  exchangeShopManager->Show();
}

void UI_Store::TurnTo(Page page) {
  Show();
  CloseAllPage();
  cur_page = page;
  SetPageSprite(page);
  UpdateInfo();
}

void UI_Store::ClickPage(Node& tab) {
  TransformUtil::PlayerTweenScale(tab);
  // The name must be a number that matches Page, such as "1" for the shop, because std::stoi
  // throws on other text.
  const int page = std::stoi(tab.Name());
  SetPageSprite(page);
  SoundManager::Inst().PlaySound("bt_snd1");
  // Tint and sound come earlier, so a tap on the open page still responds but loads nothing.
  if (page == cur_page) return Log::Info("同一頁不處理");
  if (page == kShopPage) return ShowShop();
  if (page == kExchangePage) return ShowExchange();
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::gachaRequest().SendGetGachaList(Keep(&UI_Store::ShowGacha));
}

void UI_Store::SetPageSprite(int p) {
  // One index walks both lists, so there must be a dot for each tab.
  for (int page = 0; page < std::ssize(_pages); ++page) {
    const Color color = page == p ? kWhite : kGrey;
    _pages[page]->SetColor(color);
    _dots[page]->SetColor(color);
  }
}

void UI_Store::CloseAllPage() {
  gachaManager->Close();
  shopManager->Close();
  exchangeShopManager->Close();
}

void UI_Store::Close() {
  DestroySelf();
  UI_Main::Inst().Show();
}

void UI_Store::SetTitle(int title_name, std::string_view pic) {
  _title->SetString(title_name);
  _title_pic->SetSprite(pic);
}

void UI_Store::UpdateInfo() {
  _poo->SetText(AmountText(OwnedCoins(Coin::kPoo)));
  _rainbow->SetText(AmountText(OwnedCoins(Coin::kCrystal)));
  _gold->SetText(AmountText(OwnedCoins(Coin::kMoney)));
}

void UI_Store::TakeBalance(const WireObject& answer) {
  // The amounts are taken first because UpdateInfo reads what the player owns.
  TakeCurrencies(answer);
  if (UI_Store* store = FindInst()) store->UpdateInfo();
}

}  // namespace zv
