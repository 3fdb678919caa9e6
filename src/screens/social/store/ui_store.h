#pragma once

#include <string_view>
#include <vector>

#include "frame/ui_singleton.h"

namespace zv {

class ExchangeShopManager;
class GachaManager;
class Label;
class ShopManager;
class Sprite;
class WireObject;

// The store: the player's currencies above one of three pages. Whoever opens it hides the home.
class UI_Store : public UISingleton<UI_Store> {
 public:
  enum Page : int { kGachaPage, kShopPage, kExchangePage };

  // Takes the answer to the request for the gacha list.
  void ShowGacha(const WireObject& answer);
  void ShowShop();
  void ShowExchange();
  // A tab is named by its page's number.
  void ClickPage(Node& tab);
  void SetPageSprite(int p);
  void CloseAllPage();
  void Close() override;

  void SetTitle(int title_name, std::string_view pic);
  void UpdateInfo();
  // The player takes the currencies of a purchase's answer, whether or not the store is still open.
  static void TakeBalance(const WireObject& answer);

  GachaManager* gachaManager = nullptr;
  ShopManager* shopManager = nullptr;
  ExchangeShopManager* exchangeShopManager = nullptr;
  std::vector<Sprite*> _pages;  // The tabs.

 private:
  friend Reflect<UI_Store>;

  void TurnTo(Page page);

  std::vector<Sprite*> _dots;
  Label* _poo = nullptr;
  Label* _rainbow = nullptr;
  Label* _gold = nullptr;
  Label* _title = nullptr;
  Sprite* _title_pic = nullptr;
  Page cur_page = kGachaPage;
};

}  // namespace zv
