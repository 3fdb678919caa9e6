#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace zv {

class Grid;
class Label;
struct MarketData;
class Sprite;
class WireObject;

// One offer of the prize shop. Each can be bought once.
struct LabarExchangeItem {
  explicit LabarExchangeItem(const WireObject& data);

  bool IsSoldOut() const { return state != 0; }

  int market_id;
  int state;
};

class LabarShopItem : public Component {
 public:
  void Init(LabarExchangeItem entry);

 private:
  friend Reflect<LabarShopItem>;

  const MarketData& cacheData() const;
  void OnClickItem(Node& button);
  void OnClickBuy(Node& button);
  void ConfirmBuy();
  void OnBuyLabarMarketBack(LabarExchangeItem entry, const WireObject& answer);

  Sprite* _nubi = nullptr;
  Sprite* _item = nullptr;
  Label* _am = nullptr;
  Sprite* _needItem = nullptr;
  Label* _needAm = nullptr;
  Node* _soldout = nullptr;

  std::optional<LabarExchangeItem> cacheLabarData;
};

// The panel of the slot machine that sells rewards for the coins won there.
class LabarShop : public Component {
 public:
  void Show(const WireObject& answer);
  void UpdatePoo();
  void Close();

 private:
  friend Reflect<LabarShop>;

  Grid* _grid = nullptr;
  std::vector<LabarShopItem*> _items;
  Label* _title = nullptr;
  Label* _poo = nullptr;  // Counts slot coins.
  Node* _pootras = nullptr;
};

}  // namespace zv
